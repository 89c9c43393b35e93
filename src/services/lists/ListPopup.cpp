/*
 * Gives the popups built on it their tabbed pages, their requests to the service and a scrolling
 * text page. A tab's position in the row selects the page at the same position, so tabs and pages
 * must be added in one order.
 */
#include "services/lists/ListPopup.h"

#include "ui/GMBaseScene.h"
#include "ui/ListItems.h"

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
    auto* box = list->append(makeTextItem(content, kTextPageSize.width, wrapWidth, 30));
    // The box has to be in the list before this call, which places what the list holds.
    list->layOut();
    return box;
}

void ListPopup::Open(GMTabButton* tab) {
    tab->Open();
    showOnly(tabPages, tab->getIndex());
}

}  // namespace vedo
