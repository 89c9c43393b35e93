#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "app/AppDelegate.h"
#include "desktop/StandIns.h"
#include "engine/stage/Stage.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: vedo [--help]

The Vedo client of Chắn, in a window of its own. It talks to the web service that
res_config/host_config.plist names, looked for in ~/.config/vedo/ before the built
assets, which name the local sandbox on 127.0.0.1:8710; ./play starts that sandbox.
Settings and downloads are kept in ~/.local/share/vedo/, and the log goes to the
standard error.

  --help   show this text
)";

}  // namespace

int main(int count, char** arguments) {
    // Checked before anything starts, so that a mistyped command opens no window.
    if (count > 1) {
        const std::string_view first = arguments[1];
        const bool wantsHelp = first == "--help" || first == "-h";
        if (wantsHelp && count == 2) {
            fmt::print("{}", kUsage);
            return EXIT_SUCCESS;
        }
        fmt::print(stderr, "vedo: unknown argument \"{}\"\n{}", wantsHelp ? arguments[2] : first, kUsage);
        return 2;
    }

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
