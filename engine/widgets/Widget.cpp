#include "engine/widgets/Widget.h"

#include "engine/input/InputRouter.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

/// A finger that strays less than this is still pressing.
constexpr float kDragThreshold = 10;

}  // namespace

Widget::Widget() {
    setCascadesOpacity(true);
    setTouchListener({.began = [this](const Touch& touch) { return fingerDown(touch); },
                      .moved = [this](const Touch& touch) { fingerMoved(touch); },
                      .ended = [this](const Touch& touch) { fingerUp(touch, TouchPhase::Ended); },
                      .cancelled = [this](const Touch& touch) { fingerUp(touch, TouchPhase::Cancelled); }});
}

Widget* Widget::at(Node& scene, Vec2 point) {
    for (const auto& node : InputRouter::listenersAt(scene, point)) {
        if (auto* widget = dynamic_cast<Widget*>(node.get()); widget && widget->isHitAt(point)) {
            return widget;
        }
    }
    return nullptr;
}

void Widget::setEnabled(bool on) {
    if (std::exchange(enabled_, on) != on) {
        setPressed(false);
        onEnabledChanged();
    }
}

bool Widget::isHitAt(Vec2 point) const {
    if (!touchable_ || !enabled_ || !isShowing() || !hitBox().contains(toLocal(point))) {
        return false;
    }
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(ancestor);
        if ((widget && !widget->enabled_) ||
            (ancestor->clipsChildren() && !ancestor->containsWorldPoint(point))) {
            return false;
        }
    }
    return true;
}

bool Widget::touchBegan(const Touch& touch) {
    if (!isHitAt(touch.location)) {
        return false;
    }
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    setPressed(isHitAt(touch.location));
    report(TouchPhase::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    const bool inside = isHitAt(touch.location);
    setPressed(false);
    report(inside ? TouchPhase::Ended : TouchPhase::Cancelled);
    if (const auto handler = clickHandler_; handler && inside) {
        handler();
    }
}

void Widget::touchCancelled(const Touch&) {
    setPressed(false);
    report(TouchPhase::Cancelled);
}

bool Widget::onWheel(const WheelEvent& event) {
    if (!isHitAt(event.location)) {
        return false;
    }
    for (ScrollView* view : viewsAround()) {
        if (view->roll(event.notches)) {
            break;
        }
    }
    return true;
}

bool Widget::fingerDown(const Touch& touch) {
    gesture_ = Gesture::Undecided;
    if (isHitAt(touch.location)) {
        // Catching a list in flight must not press the row that happens to be passing.
        for (ScrollView* view : viewsAround()) {
            if (view->isFlying()) {
                startDragging(*view);
                return true;
            }
        }
    }
    return touchBegan(touch);
}

void Widget::fingerMoved(const Touch& touch) {
    if (gesture_ == Gesture::Scrolling) {
        if (ScrollView* view = draggedView_.get()) {
            view->drag(touch.delta());
        }
        return;
    }
    const Vec2 travel = touch.location - touch.start;
    if (gesture_ == Gesture::Undecided && travel.length() > kDragThreshold) {
        if (keepsDrag(std::abs(travel.x) > std::abs(travel.y) ? Axis::Horizontal : Axis::Vertical)) {
            gesture_ = Gesture::Own;
        } else if (ScrollView* view = viewToDrag(touch)) {
            startDragging(*view);
            view->drag(touch.delta());
            touchCancelled(touch);
            return;
        }
    }
    touchMoved(touch);
}

void Widget::fingerUp(const Touch& touch, TouchPhase phase) {
    if (gesture_ == Gesture::Scrolling) {
        if (ScrollView* view = draggedView_.get()) {
            view->release();
        }
    } else if (phase == TouchPhase::Ended) {
        touchEnded(touch);
    } else {
        touchCancelled(touch);
    }
}

std::vector<ScrollView*> Widget::viewsAround() {
    std::vector<ScrollView*> views;
    for (Node* node = this; node; node = node->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node); view && view->isTouchable()) {
            views.push_back(view);
        }
    }
    return views;
}

ScrollView* Widget::viewToDrag(const Touch& touch) {
    const auto views = viewsAround();
    // The view that the finger travels along the most; of two alike, the inner one if it has room to move.
    const auto rank = [&](const ScrollView* view) {
        const Vec2 travel = touch.location - touch.start;
        const float along = std::abs(view->axis() == Axis::Vertical ? travel.y : travel.x);
        return std::pair(along, view->maxOffset() > 0);
    };
    const auto best =
        std::max_element(views.begin(), views.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
    return best != views.end() && rank(*best).first > kDragThreshold ? *best : nullptr;
}

void Widget::startDragging(ScrollView& view) {
    gesture_ = Gesture::Scrolling;
    draggedView_ = &view;
    view.grab();
}

void Widget::setPressed(bool on) {
    if (std::exchange(pressed_, on) != on) {
        onPressedChanged();
    }
}

void Widget::report(TouchPhase phase) {
    // A copy, as the handler may replace itself.
    if (const auto handler = touchHandler_) {
        handler(phase);
    }
}

}  // namespace engine
