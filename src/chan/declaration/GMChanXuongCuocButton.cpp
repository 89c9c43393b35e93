/*
 * Keeps a list of entries and one index into it; nextData moves the index, choose stores it and
 * colours the title to match, and the getters read the entry it points at.
 */
#include "chan/declaration/GMChanXuongCuocButton.h"

namespace vedo {

GMChanXuongCuocButton::GMChanXuongCuocButton(std::vector<GMChanXuongCuocData> entries)
    : GMButtonFrameWithLabel({kClearBox.sheet, kClearBox.name}), entries_(std::move(entries)) {
    setNineSlice();
    setSize({250, 40});

    // Read from the member, because the parameter has already been moved from.
    const std::string& caption = entries_.front().name;
    setTitleFontPath(kFontSystem3Bold);
    setTitleFontSize(caption.find('\n') == std::string::npos ? 22 : 20);
    setTitleText(caption);
}

void GMChanXuongCuocButton::nextData() {
    // With three entries the index runs -1, 0, 1, 2, -1: kNone is -1, so one step from it lands on
    // 0.
    choose(current_ + 1 < std::ssize(entries_) ? current_ + 1 : kNone);
}

void GMChanXuongCuocButton::choose(int entry) {
    current_ = entry;
    setTitleColor(entry == kNone ? engine::kWhite : engine::kYellow);
}

std::vector<int> GMChanXuongCuocButton::getAllDataIndex() const {
    std::vector<int> ids;
    for (const auto& entry : entries_) {
        ids.push_back(entry.id);
    }
    return ids;
}

}  // namespace vedo
