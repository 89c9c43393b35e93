/*
 * Tries out three unrelated things. init() plays a chain of sounds and restarts it a little later.
 * The update needs setUpResEx() before startResEx(); its events then reach onUpdateEvent(), and
 * success, a skip or the final failure lead to onLoadEndResEx(). The byte routine sends a text
 * through encode() and decode() with one key and shows the result.
 */
#include "devtools/GMTest.h"

#include "common/GMAudio.h"
#include "common/Texts.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "ui/Layout.h"

namespace vedo {
namespace {

namespace log = engine::log;

constexpr int kMaxUpdateFailures = 5;
constexpr auto kDefaultKey = "chiu4";
constexpr int kRotation = 37;

void playSoundChain() {
    GMAudio::getInstance().chan_EndGame({1, 2, 3, 4, 5});
}

std::string updateFolder() {
    return engine::files::writableFolder() + "ResourceEx";
}

// Both sizes count the closing zero, which is neither used as key nor changed. With the key "ab"
// the bytes of "xyz" meet a, b and a. A key of one byte holds just that zero, and the check keeps
// the modulus from being 0. The form n + 1 < size() also holds for empty data, where size() - 1
// would wrap around.
GMTest::Bytes applyKey(const GMTest::Bytes& key, GMTest::Bytes data, char (*change)(char key, char data)) {
    if (key.size() > 1) {
        for (std::size_t n = 0; n + 1 < data.size(); ++n) {
            data[n] = change(key[n % (key.size() - 1)], data[n]);
        }
    }
    return data;
}

// Gives the whole string when there is no zero. A scrambled byte can itself become 0, such as 'C'
// under the key 'h' (67 + 37 = 104, 104 ^ 104 = 0), so the logged text may be shorter than the
// data.
std::string upToZero(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

bool GMTest::init() {
    // The server events that every scene hears need the base scene's overlay and dim layers.
    if (!GMBaseScene::init()) {
        return false;
    }
    playSoundChain();
    run(act::after(2.7, [] {
        GMAudio::getInstance().stopAll();
        playSoundChain();
    }));
    return true;
}

void GMTest::onExit() {
    GMBaseScene::onExit();
    // The updater's listener holds this scene, so the updater is dropped on leaving; a later start
    // needs setUpResEx() again.
    updater_.reset();
}

// --- The update

void GMTest::setUpResEx(const std::string& localManifest) {
    updater_.emplace(localManifest, updateFolder());
}

void GMTest::startResEx() {
    if (!updater_ || !updater_->hasLocalManifest()) {
        log::info("Fail to update assets, step skipped.");
        onLoadEndResEx();
        return;
    }
    updater_->setListener([this](const engine::UpdateEvent& event) { onUpdateEvent(event); });
    updater_->start();
}

void GMTest::onUpdateEvent(const engine::UpdateEvent& event) {
    using Kind = engine::UpdateEvent::Kind;
    using engine::ResourceUpdater;
    switch (event.kind) {
        case Kind::NoLocalManifest:
            log::info("No local manifest file found, skip assets update.");
            onLoadEndResEx();
            break;
        case Kind::ManifestUnreachable:
        case Kind::ManifestCorrupt:
            log::info("Fail to download manifest file, update skipped.");
            onLoadEndResEx();
            break;
        case Kind::UpToDate:
        case Kind::Finished:
            log::info("Update finished. {}", event.message);
            onLoadEndResEx();
            break;
        case Kind::Progress:
            if (event.fileId != ResourceUpdater::kVersionFileId &&
                event.fileId != ResourceUpdater::kManifestFileId) {
                log::info("{:.2f} Percent", event.percent);
            }
            break;
        case Kind::FileFailed:
            log::info("Asset {} : {}", event.fileId, event.message);
            break;
        case Kind::Failed:
            onUpdateFailed(event.message);
            break;
        case Kind::UnpackFailed:
            log::info("{}", event.message);
            break;
        case Kind::NewVersion:
        case Kind::FileUpdated:
            break;
    }
}

void GMTest::onUpdateFailed(const std::string& message) {
    log::info("Update failed. {}", message);
    // Failures 1 to 4 start a retry; the fifth resets the count and ends the update.
    if (++updateFailures_ < kMaxUpdateFailures) {
        updater_->retryFailed();
        return;
    }
    log::info("Reach maximum fail count, exit update process");
    updateFailures_ = 0;
    onLoadEndResEx();
}

void GMTest::onLoadEndResEx() {
    constexpr auto kBackground = "ResourcesEx/background/background_1.jpg";
    // Must come before the lookup, which could otherwise miss a picture that exists only in the
    // update folder.
    engine::files::addSearchFolder(updateFolder());
    if (engine::files::exists(kBackground)) {
        addAt(engine::Sprite::fromFile(kBackground), kScreenCentre);
    }
}

// --- The byte routine

void GMTest::testDecodeByte() {
    const Bytes key = stringToVecChar(engine::settings::getString(kKeySetting, kDefaultKey));
    const Bytes encoded = encode(key, stringToVecChar(textOr("")));
    log::info("encode :: {}", upToZero(vecCharToString(encoded)));
    const std::string decoded = upToZero(vecCharToString(decode(key, encoded)));
    log::info("decode :: {}", decoded);
    addLabel(this, decoded, {.size = 40}, kScreenCentre, 100);
}

GMTest::Bytes GMTest::encode(const Bytes& key, Bytes data) {
    return applyKey(key, std::move(data), writeKey);
}

GMTest::Bytes GMTest::decode(const Bytes& key, Bytes data) {
    return applyKey(key, std::move(data), readKey);
}

// Adds first, then applies the key; readKey() undoes both in reverse. 'A' (65) under 'c' (99)
// gives 65 + 37 = 102 and 102 ^ 99 = 5; back, 5 ^ 99 = 102 and 102 - 37 = 65. Sums beyond the
// range of char wrap, and wrap back on reading.
char GMTest::writeKey(char key, char data) {
    return static_cast<char>((data + kRotation) ^ key);
}

char GMTest::readKey(char key, char data) {
    return static_cast<char>((data ^ key) - kRotation);
}

GMTest::Bytes GMTest::stringToVecChar(const std::string& text) {
    return {text.c_str(), text.c_str() + text.size() + 1};
}

std::string GMTest::vecCharToString(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace vedo
