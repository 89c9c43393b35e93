#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

enum class Axis { Vertical, Horizontal };

/// A node that can be pressed. It swallows the touches that hit it; within a scroll view, a drag scrolls
/// the view and cancels the press.
class Widget : public Node {
public:
    Widget();

    /// The widget that a touch at this point of the scene would press, or null.
    static Widget* at(Node& scene, Vec2 point);

    /// Buttons, check boxes, sliders, scroll views and edit boxes start with it on, the others off.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool on) { touchable_ = on; }
    /// A disabled widget, and every widget within it, lets touches through.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    /// The finger went down on it and is still over it.
    bool isPressed() const { return pressed_; }

    /// Hears every phase. A release outside the widget is Cancelled, not Ended.
    void onTouch(std::function<void(TouchPhase)> handler) { touchHandler_ = std::move(handler); }
    /// Hears a release inside the widget, after the touch handler.
    void onClick(std::function<void()> handler) { clickHandler_ = std::move(handler); }

    /// Whether a touch at this point of the scene hits it, leaving aside what lies in front.
    bool isHitAt(Vec2 point) const;

protected:
    /// True when the touch hits the widget, which then claims it.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void onEnabledChanged() {}
    virtual void onPressedChanged() {}
    /// What can be hit, in the widget's space.
    virtual Rect hitBox() const { return {{}, size()}; }
    /// Whether a drag this way is the widget's own, and so scrolls no view around it.
    virtual bool keepsDrag(Axis /*axis*/) const { return false; }
    bool onWheel(const WheelEvent& event) override;

private:
    bool fingerDown(const Touch& touch);
    void fingerMoved(const Touch& touch);
    void fingerUp(const Touch& touch, TouchPhase phase);
    /// The scroll views that a drag from here could move, innermost first; the widget itself may be one.
    std::vector<ScrollView*> viewsAround();
    ScrollView* viewToDrag(const Touch& touch);
    void startDragging(ScrollView& view);
    void setPressed(bool on);
    void report(TouchPhase phase);

    /// Who has the finger that went down on this widget.
    enum class Gesture { Undecided, Own, Scrolling };

    Gesture gesture_ = Gesture::Undecided;
    Weak<ScrollView> draggedView_;
    std::function<void(TouchPhase)> touchHandler_;
    std::function<void()> clickHandler_;
    bool touchable_ = false;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
