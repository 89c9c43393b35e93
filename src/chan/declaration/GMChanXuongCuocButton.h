#pragma once

#include <string>
#include <vector>

#include "chan/declaration/GMChanXuongCuocData.h"
#include "ui/widgets/GMButtonFrameWithLabel.h"

namespace vedo {

/// A button of the declaration panel. It offers one combination, or steps through the counts of one.
class GMChanXuongCuocButton : public GMButtonFrameWithLabel {
public:
    static constexpr int kNone = -1;

    /// There must be at least one entry.
    explicit GMChanXuongCuocButton(std::vector<GMChanXuongCuocData> entries);
    static engine::Ref<GMChanXuongCuocButton> create(std::vector<GMChanXuongCuocData> entries) {
        return engine::make<GMChanXuongCuocButton>(std::move(entries));
    }

    /// Chooses the next entry, and after the last one none.
    void nextData();
    void doReset() { choose(kNone); }

    /// The place of the chosen entry, its id and its description; `kNone` and "" when none is chosen.
    int getCurrentIndex() const { return current_; }
    int getCurrentDataIndex() const { return current_ == kNone ? kNone : entries_[current_].id; }
    std::string getCurrentDataName() const { return current_ == kNone ? "" : entries_[current_].desc; }
    std::vector<int> getAllDataIndex() const;

private:
    void choose(int entry);

    std::vector<GMChanXuongCuocData> entries_;
    int current_ = kNone;
};

}  // namespace vedo
