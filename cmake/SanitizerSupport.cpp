// Part of every sanitized program that uses the engine: keeps Mesa from raising false alarms.

#include <cstdlib>

/// What an unloaded driver still pointed to would be reported as leaked, so nothing is unloaded.
extern "C" int dlclose(void* /*module*/) noexcept {
    return 0;
}

namespace {

/// Mesa's threads hand work over in ways that ThreadSanitizer cannot see, so it is told to start none.
[[gnu::constructor]] void keepMesaOnOneThread() {
    ::setenv("LP_NUM_THREADS", "0", 0);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

}  // namespace
