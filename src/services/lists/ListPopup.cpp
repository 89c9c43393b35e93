#include "services/lists/ListPopup.h"

#include "ui/GMBaseScene.h"

namespace vedo {
namespace {

constexpr Size kTextPageSize{880, 500};

}  // namespace

Query ListPopup::command(std::string_view name) {
    return {serverConfig().saService, name};
}

void ListPopup::fetch(const Query& query, std::function<void(const Fields&)> onAnswer) const {
    GMCommon::API_HttpGET(query, myData().accessToken, engine::whileAlive(this, std::move(onAnswer)),
                          getGMSceneTarget());
}

engine::Widget* ListPopup::addTextPage(const std::string& content, float wrapWidth, bool showsScrollBar) {
    auto* list = addList(addPage(engine::make<engine::Node>()), kTextPageSize, {298, 45});
    list->setShowsScrollBar(showsScrollBar);
    auto label = makeLabel(content, {.wrapWidth = wrapWidth});
    label->setAnchor(engine::kAnchorLeft);
    auto* box = list->append(engine::make<GMImageViewFrame>());
    box->loadBox(kClearBox, {kTextPageSize.width, label->size().height + 30});
    box->addAt(std::move(label), box->size().centre() - Vec2{wrapWidth / 2, 0});
    list->layOut();
    return box;
}

void ListPopup::showPage(int index) {
    for (int position = 0; auto* page : pages_) {
        page->setVisible(position++ == index);
    }
}

}  // namespace vedo
