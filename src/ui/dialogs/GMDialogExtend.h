#pragma once

#include <optional>

#include "ui/dialogs/GMDialog.h"

namespace vedo {

/// The frame of a full panel. The defaults are those of the large windows.
struct PanelFrame {
    /// Without a name, no title is shown.
    Art title{};
    Vec2 titleAt{615.92, 646.44};
    /// Without a place, there is no close button.
    std::optional<Vec2> closeAt = Vec2{1192.41, 633.35};
    Vec2 position{640, 338.68};
    Art body{kPlainFile, "loading/popup_bg2.png"};
    /// Stretches the body.
    std::optional<Size> size{};
};

/// A full panel: a large popup that its scene makes once, keeps hidden and shows again; see
/// `GMBaseScene::showPanel`. Several may be open at once, and framed dialogs open above them.
///
///     bool GMInboxUI::init(GMBaseScene* scene) {
///         buildFrame(scene, {.title = {kKeyPopups, "pop_hopthu.png"}});
///         list_ = addList(this, {1123, 490}, {49, 48});
///         return true;
///     }
class GMDialogExtend : public GMDialog {
public:
    static Ref<GMDialogExtend> create(GMBaseScene* scene) { return engine::create<GMDialogExtend>(scene); }
    /// Builds nothing.
    bool init(GMBaseScene* scene);

    void show() override;
    /// Hides the panel, which keeps its content.
    void forceCloseWithCallBack() override;

protected:
    /// Records the hosting scene and builds body, title and close button.
    void buildFrame(GMBaseScene* scene, const PanelFrame& layout);
    GMButtonFrame* addCloseButton(Vec2 position, const ButtonArt& art = kCloseButton);
    void callBackOnClose() override;

private:
    /// Whether the scene counts it among its open panels.
    bool counted_ = false;
};

}  // namespace vedo
