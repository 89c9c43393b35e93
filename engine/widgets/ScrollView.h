#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

/// A window onto content that is longer along one axis, moved by dragging, inertia and the wheel.
class ScrollView : public Panel {
public:
    explicit ScrollView(Axis axis = Axis::Vertical);

    Axis axis() const { return axis_; }
    /// The node that scrolls. It is never shorter than the view.
    Node& content() const { return *content_; }
    void setContentLength(float length);

    /// Whether it can be pulled past its ends and springs back; off at first.
    void setBounces(bool on) { bounces_ = on; }
    /// The thin bar that shows while it moves; on at first.
    void setShowsScrollBar(bool on) { showsScrollBar_ = on; }

    /// How far it is scrolled from the start, which is the top or the left.
    float offset() const { return offset_; }
    float maxOffset() const;
    void jumpTo(float offset);
    void jumpToStart() { jumpTo(0); }
    void jumpToEnd() { jumpTo(maxOffset()); }

protected:
    void update(float dt) override;
    void onResize() override;
    void drawTree(const DrawContext& context) override;

    /// The extent of a box along the axis.
    float lengthOf(Size box) const { return axis_ == Axis::Vertical ? box.height : box.width; }

private:
    friend class Widget;

    /// How far a step of the finger across the scene would scroll it.
    float scrollFor(Vec2 step) const;
    bool isFlying() const;
    void grab();
    void drag(Vec2 step);
    void release();
    /// False when it is already at that end.
    bool roll(float notches);

    /// How far it is pulled past an end; negative at the start.
    float overshoot() const { return offset_ - std::clamp(offset_, 0.0F, maxOffset()); }
    void coast(float dt);
    void scrollTo(float offset);
    void placeContent();
    void drawScrollBar(const DrawContext& context) const;

    Axis axis_;
    Ref<Node> content_;
    float contentLength_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    float barSecondsLeft_ = 0;
    bool held_ = false;
    bool bounces_ = false;
    bool showsScrollBar_ = true;
};

}  // namespace engine
