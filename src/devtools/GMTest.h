#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/web/ResourceUpdater.h"
#include "ui/GMBaseScene.h"

namespace vedo {

/// A developer's bench for the chain of end-of-hand sounds, the resource update and a keyed byte
/// routine. Nothing in the game opens it. The sounds play at once; the other two run when called.
class GMTest : public GMBaseScene {
public:
    /// A text's bytes and a closing zero.
    using Bytes = std::vector<char>;

    /// The stored setting that holds the key of `testDecodeByte`.
    static constexpr auto kKeySetting = "testByteKey";

    bool init();

    /// Prepares an update of the folder "ResourceEx" from the pack that this manifest points to.
    void setUpResEx(const std::string& localManifest);
    void startResEx();
    void onLoadEndResEx();

    void testDecodeByte();
    /// These scramble, they do not encrypt. The closing zero stays, and an empty key changes nothing.
    static Bytes encode(const Bytes& key, Bytes data);
    static Bytes decode(const Bytes& key, Bytes data);
    static char writeKey(char key, char data);
    static char readKey(char key, char data);
    static Bytes stringToVecChar(const std::string& text);
    /// Keeps the closing zero.
    static std::string vecCharToString(const Bytes& bytes);

protected:
    void onExit() override;

private:
    void onUpdateEvent(const engine::UpdateEvent& event);
    void onUpdateFailed(const std::string& message);

    /// Shared by all test scenes.
    static inline int updateFailures_ = 0;

    std::optional<engine::ResourceUpdater> updater_;
};

}  // namespace vedo
