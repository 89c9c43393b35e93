#include <csignal>
#include <cstdlib>

#include "app/AppDelegate.h"
#include "desktop/StandIns.h"
#include "engine/stage/Stage.h"

int main() {
    // A peer that hangs up is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    engine::Stage stage;
    desktop::installStandIns();
    if (!stage.launch(vedo::createApplication())) {
        return EXIT_FAILURE;
    }
    stage.setIcon("loading/icon.png");
    stage.run();
    return EXIT_SUCCESS;
}
