#pragma once

#include <string>

#include "net/Fields.h"
#include "ui/Layout.h"

namespace vedo {

class GMBaseScene;

/// The content of the in-app store: the five packs, and the verification of a purchase by the payment
/// service. The node built last is the one that hears of purchases.
class GMInAppNode : public engine::Node {
public:
    static Ref<GMInAppNode> create(GMBaseScene* scene) { return engine::create<GMInAppNode>(scene); }
    ~GMInAppNode() override;
    bool init(GMBaseScene* scene);

    /// The scene that gets the spinner and the toasts.
    GMBaseScene* getGMSceneTarget() const { return host_.get(); }
    void setGMSceneTarget(GMBaseScene* scene);

    void cbIAPSuccess_Android(const std::string& receipt, const std::string& signature);
    void cbIAPSuccess_Ios(const std::string& receipt, const std::string& signature);
    void cbIAPSuccess_Win32(const std::string& /*receipt*/, const std::string& /*signature*/) {}

private:
    void buildPacks();
    void requestVerifyIAP(const std::string& receipt, const std::string& signature);
    static void responseVerifyIAP(GMBaseScene& scene, const Fields& answer);

    engine::Weak<GMBaseScene> host_;
};

}  // namespace vedo
