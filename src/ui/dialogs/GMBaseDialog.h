#pragma once

#include "ui/Layout.h"

namespace vedo {

class GMBaseScene;

/// A framed popup that reports its opening and closing to the scene that hosts it. While it closes,
/// nothing on it can be pressed.
class GMBaseDialog : public GMImageViewFrame {
public:
    /// May be null; the dialog then reports to no one.
    GMBaseScene* getGMSceneTarget() const { return host_.get(); }
    void setGMSceneTarget(GMBaseScene* scene);

    virtual void show();
    /// Opens outside the scene's stack, so that no later dialog closes it.
    void showNotClosedByOthers();
    /// Removes it at once and tells no one.
    void forceClose() { removeFromParent(); }
    /// Shrinks away and then reports.
    virtual void forceCloseWithCallBack();
    bool isClosing() const { return closing_; }

protected:
    virtual void callBackOnClose();

    /// Also takes back a close that is under way.
    void popIn();
    /// Runs the hide animation, then `callBackOnClose`, then `onHidden`.
    void popOut(Callback onHidden = {});

private:
    void setClosing(bool closing);

    engine::Weak<GMBaseScene> host_;
    bool closing_ = false;
};

}  // namespace vedo
