#include "services/lists/GMNewsUI.h"

#include "engine/core/Log.h"
#include "engine/platform/System.h"
#include "services/Panels.h"

namespace vedo {
namespace {

constexpr Size kCaptionSize{190, 60};

std::vector<GMNewsUI::GMNewsData> readNews(const Fields& answer) {
    std::vector<GMNewsUI::GMNewsData> news;
    for (const Fields& item : answer.map("data").maps("items")) {
        if (const std::int64_t createdTime = item.int64("createdTime"); createdTime > 0) {
            news.push_back({createdTime, item.text("id"), item.text("title"), item.text("content"),
                            item.integer("type"), item.text("url")});
        }
    }
    return news;
}

}  // namespace

bool GMNewsUI::init(GMBaseScene* scene) {
    buildFrame(scene, sidebarPanel({kKeyPopups, "pop_tintuc.png"}));
    tabColumn_ = addList(this, {230, 547}, {16.1, 21.86});
    spinner_ = addSpinner(this, kListSpinnerAt);
    return true;
}

void GMNewsUI::onEnter() {
    spinner_->startWait();
    fetch(command("getTopNews").add("type", 2).add("limit", 7),
          [this](const Fields& answer) { loadDatas(readNews(answer)); });
}

void GMNewsUI::loadDatas(const std::vector<GMNewsData>& items) {
    for (const GMNewsData& item : items) {
        addItem(item);
    }
    tabs().select(0);
    spinner_->stopWait();
}

void GMNewsUI::addItem(const GMNewsData& item) {
    auto* tab = tabColumn_->append(tabs().make(kBlankTab));
    auto* caption = addCaption(
        tab, {}, {.font = kFontSystem3Bold, .align = engine::Align::Centre, .wrapWidth = kCaptionSize.width});
    setBoxText(caption, cutStringTitle(item.title), kCaptionSize.height);

    const auto followLink = [number = tabs().size(), url = item.url] {
        engine::log::info("click news {}", number);
        if (!url.empty()) {
            engine::platform::openUrl(url);
        }
    };
    onPress(addTextPage(item.content, 840, false), followLink, 1);
}

std::string GMNewsUI::cutStringTitle(const std::string& title) {
    return cutAfterWord(title, 40);
}

}  // namespace vedo
