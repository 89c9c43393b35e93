/*
 * Starts a private session bus with an unlocked keyring through a shell script and points the
 * temporary home at that bus. The script sends the bus address through a named pipe once the
 * keyring answers, then waits on its input until the destructor closes it.
 */
#include "support/TempKeyring.h"

#include <sys/stat.h>

#include <fstream>
#include <stdexcept>

namespace engine::test {
namespace {

// Whatever happens, the pipe for the address is opened and closed, so the test never waits in vain.
constexpr const char* kSession = R"(
exec 3>"$HOME/bus-address" >/dev/null 2>&1
exec dbus-run-session -- sh -c '
  printf test | gnome-keyring-daemon --foreground --unlock --components=secrets 3>&- &
  for try in $(seq 1000); do
    if dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
        string:org.freedesktop.secrets; then
      echo "$DBUS_SESSION_BUS_ADDRESS" >&3
      cat
      break
    fi
    kill -0 $! || break
    sleep 0.02
  done
  kill $!
  wait'
)";

}  // namespace

TempKeyring::TempKeyring(TempHome& home) {
    const std::filesystem::path addressPipe = home.root() / "bus-address";
    std::string address;
    if (::mkfifo(addressPipe.c_str(), S_IRUSR | S_IWUSR) == 0) {
        // The "e" keeps other child processes from inheriting this pipe; a copy held open there
        // would keep the script's `cat` waiting.
        session_ = ::popen(kSession, "we");  // NOLINT(cert-env33-c): a fixed script
    }
    if (session_ != nullptr) {
        // Opening blocks until the script opens its end. If the script gives up, the line stays
        // empty.
        std::ifstream pipe(addressPipe);
        std::getline(pipe, address);
    }
    std::filesystem::remove(addressPipe);
    if (address.empty()) {
        throw std::runtime_error("Cannot start a keyring; are dbus and gnome-keyring installed?");
    }
    home.setVariable("DBUS_SESSION_BUS_ADDRESS", address);
}

TempKeyring::~TempKeyring() {
    ::pclose(session_);
}

}  // namespace engine::test
