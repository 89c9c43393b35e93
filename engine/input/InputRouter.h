#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that takes typing while it has the focus.
class TextTarget {
public:
    virtual ~TextTarget() = default;

    virtual void onText(const TextEvent& event) = 0;
    /// Hears presses only. True when the key was used; then no key listener hears of it or its release.
    virtual bool onKey(const KeyEvent& event) = 0;
    virtual void onFocusChanged(bool focused) = 0;
};

/// Takes input events to the nodes of the running scene.
class InputRouter {
public:
    void post(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Delivers the queue. When a handler asks for another scene, the rest waits for that one.
    void dispatch(Node& scene);
    /// The scene is leaving: cancels the touch and drops the focus.
    void reset();

    /// The showing nodes with a touch listener that no ancestor clips away at this point, front to back.
    /// It is for each listener to say whether the point hits its node.
    static std::vector<Ref<Node>> listenersAt(Node& scene, Vec2 point);

    /// The focus ends with a touch elsewhere, and when the node stops showing. Null ends it at once.
    /// The node must be a TextTarget.
    void setFocus(Node* node);
    Node* focus() const { return focus_.get(); }

private:
    struct Claim {
        Ref<Node> node;
        std::shared_ptr<const TouchListener> listener;
        std::vector<Ref<Node>> lineage;
    };

    void deliver(Node& scene, const PointerEvent& event);
    void deliver(Node& scene, const WheelEvent& event);
    void deliver(Node& scene, const KeyEvent& event);
    void deliver(Node& scene, const TextEvent& event);
    void beginTouch(Node& scene, Vec2 location);
    void endTouch(TouchPhase phase);

    template <class Wanted>
    static void collect(Node& node, std::optional<Vec2> point, Wanted wanted, std::vector<Ref<Node>>& found);

    std::deque<InputEvent> queue_;
    Touch touch_;
    std::vector<Claim> claims_;
    Weak<Node> focus_;
    std::set<Key> keysTakenByFocus_;
};

}  // namespace engine
