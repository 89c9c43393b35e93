/*
 * Keeps the scene tree and carries entering, leaving and drawing down through it. attach() takes a
 * child from its old parent, inserts it by z and, if this node is on stage, enters it;
 * removeFromParent() runs the exit hooks and stops actions and timers before it unlinks the node.
 * children_ stays sorted by z, which drawTree() relies on. Since hooks may change the tree at any
 * step, the flags are set before hooks run and checked again after.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

std::size_t liveNodes = 0;
std::size_t madeNodes = 0;

template <class Predicate>
Node* findChild(const std::vector<Ref<Node>>& children, Predicate matches) {
    const auto found = std::find_if(children.begin(), children.end(), matches);
    return found == children.end() ? nullptr : found->get();
}

}  // namespace

Node::Node() {
    ++liveNodes;
    ++madeNodes;
}

Node::~Node() {
    --liveNodes;
    // A child may outlive its parent through another reference, and must not keep a dangling
    // pointer.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

std::size_t Node::liveCount() {
    return liveNodes;
}

std::size_t Node::madeCount() {
    return madeNodes;
}

void Node::attach(Ref<Node> child, int z) {
    if (!child) {
        return;
    }
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    insertChild(child);
    if (onStage_) {
        // A hook may drop the last outside reference to this node, and enterFinished_ is still
        // read afterwards.
        const Ref<Node> self(this);
        child->enter();
        // If this node is still entering, its own finishEntering() will reach the child later.
        if (enterFinished_) {
            child->finishEntering();
        }
    }
}

void Node::insertChild(Ref<Node> child) {
    // Finds the place after all equal z: a new 0 among -1, 0, 0, 5 goes just before the 5.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const Ref<Node>& sibling) { return z < sibling->z_; });
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    // The parent's list may hold the last reference, so this one keeps the node alive to the end.
    const Ref<Node> self(this);
    exit();
    stopEverything();
    if (parent_) {  // Unless one of the hooks above got there first.
        std::erase(std::exchange(parent_, nullptr)->children_, self);
    }
}

void Node::removeChildren() {
    for (const auto& child : std::vector(children_)) {
        // The hooks of an earlier child may have moved this one elsewhere, where it should stay.
        if (child->parent_ == this) {
            child->removeFromParent();
        }
    }
}

void Node::removeChild(std::string_view name) {
    if (Node* child = childNamed(name)) {
        child->removeFromParent();
    }
}

std::vector<Ref<Node>> Node::lineage() {
    std::vector<Ref<Node>> nodes;
    for (Node* node = this; node; node = node->parent_) {
        nodes.emplace_back(node);
    }
    return nodes;
}

Node* Node::childNamed(std::string_view name) const {
    return findChild(children_, [name](const Ref<Node>& child) { return child->name_ == name; });
}

Node* Node::childTagged(int tag) const {
    return findChild(children_, [tag](const Ref<Node>& child) { return child->tag_ == tag; });
}

void Node::setZ(int z) {
    // An unchanged z keeps the node's place among its equals.
    if (std::exchange(z_, z) != z && parent_) {
        Ref<Node> self(this);
        std::erase(parent_->children_, self);
        parent_->insertChild(std::move(self));
    }
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    // The sine is negated because rotation is clockwise while y points up: 90 degrees gives (0,
    // -1).
    heading_ = {std::cos(radians(degrees)), -std::sin(radians(degrees))};
}

void Node::setSize(Size size) {
    sizeIsFixed_ = true;
    size_ = size;
    onResize();
}

// Does not call onResize(), so a layout started by onResize() can report its size without starting
// over.
void Node::setNaturalSize(Size size) {
    if (!sizeIsFixed_) {
        size_ = size;
    }
}

// Yaw only squeezes the x axis: 60 degrees halves the width, and past 90 the picture is mirrored.
// The offset then brings the anchor to the position: a plain 100 by 40 node, anchored at its
// centre and placed at (200, 100), has its bottom left at (150, 80).
Transform Node::toParent() const {
    const float across = yaw_ == 0 ? scale_.x : scale_.x * std::cos(radians(yaw_));
    Transform transform{heading_ * across, Vec2{-heading_.y, heading_.x} * scale_.y, {}};
    transform.offset = position_ - transform.turn({anchor_.x * size_.width, anchor_.y * size_.height});
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isShowing() const {
    return onStage_ && visible_ && (!parent_ || parent_->isShowing());
}

void Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::setKeyListener(std::function<void(const KeyEvent&)> listener) {
    keyListener_ = std::move(listener);
}

// The hooks below may add and remove nodes, so each walk goes over a copy of the children.

void Node::enter() {
    if (std::exchange(onStage_, true)) {
        return;
    }
    for (const auto& child : std::vector(children_)) {
        if (onStage_ && child->parent_ == this) {
            child->enter();
        }
    }
    if (onStage_) {
        onEnter();
    }
    // The callback is copied, so it may replace enterCallback_ while it runs.
    if (const auto callback = enterCallback_; callback && onStage_) {
        callback();
    }
}

void Node::finishEntering() {
    // The flag is set before the walk, so a child that a hook adds meanwhile is finished by
    // attach(), as the copy below does not hold it.
    if (!onStage_ || std::exchange(enterFinished_, true)) {
        return;
    }
    for (const auto& child : std::vector(children_)) {
        child->finishEntering();
    }
    if (onStage_) {
        onEnterFinished();
    }
}

void Node::exit() {
    if (!std::exchange(onStage_, false)) {
        return;
    }
    enterFinished_ = false;
    for (const auto& child : std::vector(children_)) {
        child->exit();
    }
    onExit();
}

void Node::render(const DrawContext& parent) {
    if (visible_) {
        drawTree({parent.list, parent.transform * toParent(), modulate(parent.opacity, opacity_)});
    }
}

// Walks children_ itself, not a copy, so nothing called from here may add, remove or reorder this
// node's children.
void Node::drawTree(const DrawContext& context) {
    std::optional<DrawList::Clip> clip;
    if (clipsChildren_) {
        clip.emplace(context.list, context.transform.apply(Rect{{}, size_}));
    }
    // Without cascading the children start again at 255, so they show even when this node's own
    // opacity is 0.
    const DrawContext forChildren{context.list, context.transform,
                                  cascadesOpacity_ ? context.opacity : std::uint8_t{255}};
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        (*child)->render(forChildren);
    }
    if (context.opacity > 0) {
        draw(context);
    }
    for (; child != children_.end(); ++child) {
        (*child)->render(forChildren);
    }
}

}  // namespace engine
