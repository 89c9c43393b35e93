/*
 * Gives the service popups their shared frames and shortens long titles at the end of a word.
 */
#include "services/Panels.h"

#include "common/GMCommon.h"

namespace vedo {

PanelFrame smallPanel(const Art& title) {
    return {
        .title = title, .titleAt = {485.94, 517.64}, .closeAt = Vec2{946.11, 520.82}, .size = Size{996, 532}};
}

PanelFrame sidebarPanel(const Art& title) {
    return {.title = title, .body = {kPlainFile, "loading/popup_bg1.png"}};
}

std::string cutAfterWord(const std::string& title, std::size_t maxBytes) {
    if (title.size() <= maxBytes) {
        return title;
    }
    // With a limit of 8, "Weekly gift for all" keeps "Weekly " at 7 bytes, adds "gift " to reach
    // 12, and ends as "Weekly gift ...".
    std::string kept;
    for (const std::string& word : GMCommon::splitString(title, " ")) {
        if (kept.size() >= maxBytes) {
            break;
        }
        kept += word + " ";
    }
    return kept + "...";
}

}  // namespace vedo
