/*
 * Brings the extension pack up to date and then hands over to the loading of the sprite sheets.
 * `dlResourceEx` starts the updater, whose events arrive in `onUpdateEvent` until one of them ends
 * the update. Success, failure and a skipped update all end in `onLoadEndResEx`, so a failed
 * update does not keep the player from the login.
 */
#include <fmt/format.h>

#include "common/GMDocsdk.h"
#include "common/GMFrameCache.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "entry/loading/GMLoadingScene.h"

namespace vedo {
namespace {

namespace log = engine::log;
using engine::ResourceUpdater;
using engine::UpdateEvent;

// Counts the retries after the first attempt, so the update is given up at the fifth failure.
constexpr int kMaxUpdateRetries = 4;

// The updater, the completeness check and the search path must agree on this folder. It has no
// slash at its end, so a path inside it needs one added.
std::string packFolder() {
    return engine::files::writableFolder() + "ResourceEx";
}

}  // namespace

void GMLoadingScene::dlResourceEx() {
    updateManager = std::make_unique<ResourceUpdater>("res_config/project.manifest", packFolder());
    if (!updateManager->hasLocalManifest()) {
        log::warn("Fail to update assets, step skipped.");
        onLoadEndResEx();
        return;
    }
    // Set before the start, so that no event is missed.
    updateManager->setListener(std::bind_front(&GMLoadingScene::onUpdateEvent, this));
    updateManager->start();
}

void GMLoadingScene::onUpdateEvent(const UpdateEvent& event) {
    using Kind = UpdateEvent::Kind;
    log::debug("event->getEventCode():{}", static_cast<int>(event.kind));
    // A case that returns leaves the update running or has dealt with its end itself; a case that
    // breaks ends the update and goes on to the sheets. A new kind has to pick one of the two, or
    // the screen would either wait forever or move on too early.
    switch (event.kind) {
        case Kind::NewVersion:
        case Kind::FileUpdated:
            return;
        case Kind::Progress:
            showUpdateProgress(event);
            return;
        // Only logged, because the retry waits for `Failed`, which speaks for the update as a
        // whole.
        case Kind::FileFailed:
            log::warn("Asset {} : {}", event.fileId, event.message);
            return;
        case Kind::Failed:
            log::warn("Update failed. {}", event.message);
            retryUpdate();
            return;
        case Kind::NoLocalManifest:
            log::warn("No local manifest file found, skip assets update.");
            break;
        case Kind::UpToDate:
            log::info("Update ALREADY_UP_TO_DATE. {}", event.message);
            break;
        case Kind::Finished:
            log::info("Update finished. {}", event.message);
            break;
        case Kind::ManifestUnreachable:
        case Kind::ManifestCorrupt:
        case Kind::UnpackFailed:
            log::warn("{}", event.message);
            break;
    }
    onLoadEndResEx();
}

void GMLoadingScene::showUpdateProgress(const UpdateEvent& event) {
    // These two files only describe the pack, so their progress is not shown as that of the
    // download. The empty text also ends the dots of the network check.
    if (event.fileId == ResourceUpdater::kVersionFileId || event.fileId == ResourceUpdater::kManifestFileId) {
        setStatus("");
        return;
    }
    log::debug("{:.2f} Percent", event.percent);
    setStatus(fmt::format("{:.2f}%", event.percent));
}

void GMLoadingScene::retryUpdate() {
    // Counted before the comparison: failures 1 to 4 each start a retry, and the fifth makes 5 <=
    // 4 false. The count is for the whole update, not for each file.
    if (++updateFailCount <= kMaxUpdateRetries) {
        updateManager->retryFailed();
        return;
    }
    log::warn("Reach maximum fail count, exit update process");
    updateFailCount = 0;
    onLoadEndResEx();
}

// However the update ended, the pack that is on disk now decides the mode.
void GMLoadingScene::onLoadEndResEx() {
    updateManager.reset();
    // An incomplete pack is left out entirely. Both the flag and the search folder must be set
    // before `initLoadResource`, which asks for the mode and then loads the sheets by their
    // relative paths.
    if (GMFrameCache::isSheetComplete(packFolder() + "/" + kPathGameData)) {
        GMDocsdk::getInstance().setGameDataSuccess(true);
        engine::files::addSearchFolder(packFolder());
    }
    initLoadResource();
}

}  // namespace vedo
