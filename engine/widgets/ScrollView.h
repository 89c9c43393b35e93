#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

enum class Axis { Vertical, Horizontal };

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

private:
    Axis axis_;
    Node* content_;
    float offset_ = 0;
    bool bounces_ = false;
    bool showsScrollBar_ = true;
};

}  // namespace engine
