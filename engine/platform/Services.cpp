/*
 * Passes each call on to the parts that do the work and adds up their pending counts; sound has no
 * count here.
 */
#include "engine/platform/Services.h"

#include "engine/audio/Audio.h"
#include "engine/io/SecureStore.h"
#include "engine/platform/System.h"
#include "engine/web/Http.h"
#include "engine/web/ResourceUpdater.h"

namespace engine::services {

void runHeadless() {
    audio::runHeadless();
    platform::runHeadless();
}

int pendingCount() {
    return http::pendingCount() + ResourceUpdater::pendingCount() + secureStore::pendingCount();
}

void shutdown() {
    http::shutdown();
    secureStore::shutdown();
    audio::shutdown();
}

}  // namespace engine::services
