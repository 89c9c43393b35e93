#include "services/lists/GMHelpUI.h"

#include "common/Texts.h"
#include "services/Panels.h"

namespace vedo {
namespace {

struct Topic {
    const char* tab;
    const char* textKey;
};

constexpr Topic kTopics[] = {{"pop_cachchoi", "help_cachchoi"},
                             {"pop_cuocu", "help_cuocu"},
                             {"pop_tinhdiem", "help_tinhdiem"},
                             {"pop_loikhichoi", "help_loikhichoi"}};

}  // namespace

bool GMHelpUI::init(GMBaseScene* scene) {
    buildFrame(scene, sidebarPanel({kKeyPopups, "pop_huongdan.png"}));
    for (const Topic& topic : kTopics) {
        tabs().add(this, TabArt::named(kKeyPopups, topic.tab), {131, 530 - 90 * tabs().size()});
        addTextPage(helpText(topic.textKey), 850, true);
    }
    tabs().select(0);
    return true;
}

}  // namespace vedo
