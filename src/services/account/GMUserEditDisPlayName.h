#pragma once

#include <string>

#include "net/GMJsonMessage.h"
#include "ui/dialogs/ModalBox.h"

namespace vedo {

class GMBaseScene;

/// Has a player without a display name choose one. It goes away only when first the web service and
/// then the game server have taken the name.
class GMUserEditDisPlayName : public ModalBox, public engine::EditBoxDelegate {
public:
    static Ref<GMUserEditDisPlayName> create(GMBaseScene* scene) {
        return engine::create<GMUserEditDisPlayName>(scene);
    }
    bool init(GMBaseScene* scene);

    GMBaseScene* getGMSceneTarget() const { return scene_; }
    void setGMSceneTarget(GMBaseScene* scene) { scene_ = scene; }
    /// Proposes a name.
    void setDisplayName(const std::string& name);
    void callbackClose() { dismiss(); }
    void editBoxReturn(engine::EditBox* /*box*/) override {}

    static bool checkSpecialChar(const std::string& name);
    /// Whether the name holds a banned word.
    static bool checkUser(std::string name);

protected:
    void onEnter() override;

private:
    /// The text key of the first thing that is wrong with the name; null when nothing is.
    static const char* findMistake(const std::string& name);
    void callBackYes();
    static void onWebAnswer(const std::string& sentName, const Fields& answer);
    static void notificationUpdateName();
    void onGMEventResponseUpdateDisplayName(GMJsonMessage message);

    GMBaseScene* scene_ = nullptr;
    engine::EditBox* field_ = nullptr;
};

}  // namespace vedo
