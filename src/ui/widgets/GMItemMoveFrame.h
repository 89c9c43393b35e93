#pragma once

#include "ui/widgets/GMButtonFrame.h"

namespace vedo {

/// A silent button that the player can drag, and that comes to rest on the screen.
class GMItemMoveFrame : public GMButtonFrame {
public:
    GMItemMoveFrame() { setEnableSound(false); }
    static engine::Ref<GMItemMoveFrame> create() { return engine::make<GMItemMoveFrame>(); }

    bool getCanMove() const { return canMove_; }
    void setCanMove(bool on) { canMove_ = on; }
    /// Set once a touch has become a drag; it is for the owner to clear.
    bool getMoving() const { return moving_; }
    void setMoving(bool moving) { moving_ = moving; }
    /// For the owner's use.
    engine::Vec2 getLastPosition() const { return lastPosition_; }
    void setLastPosition(engine::Vec2 position) { lastPosition_ = position; }

protected:
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    void returnToScreen();

    bool canMove_ = false;
    bool moving_ = false;
    engine::Vec2 lastPosition_;
};

}  // namespace vedo
