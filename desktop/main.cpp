#include <malloc.h>

#include <csignal>
#include <cstdlib>

#include "app/AppDelegate.h"
#include "desktop/StandIns.h"
#include "engine/stage/Stage.h"

int main() {
    // A peer that hangs up is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    // Left to itself the allocator raises this bound, and then keeps the memory of every decoded picture.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);

    engine::Stage stage;
    desktop::installStandIns();
    if (!stage.launch(vedo::createApplication())) {
        return EXIT_FAILURE;
    }
    stage.setIcon("loading/icon.png");
    stage.run();
    return EXIT_SUCCESS;
}
