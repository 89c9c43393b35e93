/*
 * Takes queued events one by one to the nodes of a scene. A press gathers claims from the
 * listeners under it, and later moves and the release go to those claims without a new search.
 * Keys are offered to the focused node before the key listeners, and text goes to the focus alone.
 * Handlers may change the tree, the focus or the claims, so the code works on copies and holds
 * references while they run.
 */
#include "engine/input/InputRouter.h"

#include "engine/stage/Stage.h"

namespace engine {
namespace {

TextTarget* asTextTarget(const Ref<Node>& node) {
    return dynamic_cast<TextTarget*>(node.get());
}

}  // namespace

template <class Wanted>
void InputRouter::collect(Node& node, std::optional<Vec2> point, Wanted wanted,
                          std::vector<Ref<Node>>& found) {
    // A hidden node hides its whole subtree. Clipping counts only when there is a point, so keys
    // also reach nodes that are clipped away.
    if (!node.visible_ || (point && node.clipsChildren_ && !node.containsWorldPoint(*point))) {
        return;
    }
    auto child = node.children_.rbegin();
    // Relies on children_ being in rising order of z, as the walk from the back stops at the first
    // negative one. Children with z of -1, 0 and 2 are visited as 2, 0, the node itself, then -1.
    for (; child != node.children_.rend() && (*child)->z_ >= 0; ++child) {
        collect(**child, point, wanted, found);
    }
    if (wanted(node)) {
        found.emplace_back(&node);
    }
    for (; child != node.children_.rend(); ++child) {
        collect(**child, point, wanted, found);
    }
}

std::vector<Ref<Node>> InputRouter::listenersAt(Node& scene, Vec2 point) {
    const auto listens = [](const Node& node) { return node.touchListener_ != nullptr; };
    std::vector<Ref<Node>> found;
    collect(scene, point, listens, found);
    return found;
}

void InputRouter::dispatch(Node& scene) {
    if (const Node* node = focus(); node && !node->isShowing()) {
        setFocus(nullptr);
    }
    while (!queue_.empty() && !stage().isChangingScene()) {
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        // focus_ is a weak reference, so this keeps the focused node's lineage alive should a
        // handler remove it.
        const auto held = focus() ? focus()->lineage() : std::vector<Ref<Node>>{};
        std::visit([&](const auto& kind) { deliver(scene, kind); }, event);
    }
}

void InputRouter::reset() {
    endTouch(TouchPhase::Cancelled);
    setFocus(nullptr);
}

void InputRouter::setFocus(Node* node) {
    const Ref<Node> next(node);
    // The focus changes before either node is told, so focus() already gives the new node inside
    // the callbacks. The two strong references last until both calls are done.
    const Ref<Node> previous = std::exchange(focus_, next).lock();
    if (previous == next) {
        return;
    }
    if (TextTarget* target = asTextTarget(previous)) {
        target->onFocusChanged(false);
    }
    if (TextTarget* target = asTextTarget(next)) {
        target->onFocusChanged(true);
    }
}

void InputRouter::deliver(Node& scene, const PointerEvent& event) {
    if (event.phase == TouchPhase::Began) {
        beginTouch(scene, event.location);
        return;
    }
    // A move from (10, 10) to (14, 10) leaves (10, 10) in `previous`, so delta() is (4, 0).
    touch_.previous = std::exchange(touch_.location, event.location);
    if (event.phase != TouchPhase::Moved) {
        endTouch(event.phase);
        return;
    }
    // Walks a copy, since a handler may end the touch and empty claims_.
    for (const Claim& claim : std::vector(claims_)) {
        if (claim.node->isOnStage() && claim.listener->moved) {
            claim.listener->moved(touch_);
        }
    }
}

void InputRouter::beginTouch(Node& scene, Vec2 location) {
    // A press can come while the last one is still claimed. Its claims are cancelled before touch_
    // is overwritten, so they see their own touch.
    endTouch(TouchPhase::Cancelled);
    touch_ = {location, location, location};
    if (const Node* node = focus(); node && !node->containsWorldPoint(location)) {
        setFocus(nullptr);
    }
    for (auto& node : listenersAt(scene, location)) {
        auto listener = node->touchListener_;
        // Listener and lineage are taken before `began` runs, as it may replace the one and detach
        // the node from the other.
        auto lineage = node->lineage();
        if (!node->isShowing() || !listener->began || !listener->began(touch_)) {
            continue;
        }
        claims_.push_back({std::move(node), listener, std::move(lineage)});
        if (listener->swallows) {
            return;
        }
    }
}

void InputRouter::endTouch(TouchPhase phase) {
    // claims_ is emptied before the handlers run, so one that calls reset() does not end the same
    // touch twice.
    for (const Claim& claim : std::exchange(claims_, {})) {
        // What was hidden or removed under the finger is not pressed by letting go.
        const bool released = phase == TouchPhase::Ended && claim.node->isShowing();
        if (const auto& handler = released ? claim.listener->ended : claim.listener->cancelled) {
            handler(touch_);
        }
    }
}

void InputRouter::deliver(Node& scene, const WheelEvent& event) {
    for (const auto& node : listenersAt(scene, event.location)) {
        // Only nodes with a touch listener are asked, and the first to return true ends the
        // search.
        if (node->onWheel(event)) {
            return;
        }
    }
}

void InputRouter::deliver(Node& scene, const KeyEvent& event) {
    if (event.pressed) {
        const auto focused = focus_.lock();
        if (TextTarget* target = asTextTarget(focused); target && target->onKey(event)) {
            // Remembered until the release, which is then withheld from the key listeners even if
            // the focus has moved on.
            keysTakenByFocus_.insert(event.key);
            return;
        }
        // Clears a mark whose release never came, so that the release of this press is not
        // swallowed.
        keysTakenByFocus_.erase(event.key);
    } else if (keysTakenByFocus_.erase(event.key) > 0) {
        return;
    }
    const auto listens = [](const Node& node) { return node.keyListener_ != nullptr; };
    std::vector<Ref<Node>> nodes;
    collect(scene, std::nullopt, listens, nodes);
    for (const auto& node : nodes) {
        // An earlier listener may have hidden this node or removed its listener, so both are
        // looked at again. The copy survives if the listener replaces itself.
        if (const auto listener = node->keyListener_; listener && node->isShowing()) {
            const auto held = node->lineage();
            listener(event);
        }
    }
}

void InputRouter::deliver(Node&, const TextEvent& event) {
    const auto focused = focus_.lock();
    if (TextTarget* target = asTextTarget(focused)) {
        target->onText(event);
    }
}

}  // namespace engine
