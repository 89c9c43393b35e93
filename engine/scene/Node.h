#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {

class DrawList;

inline constexpr Vec2 kAnchorCentre{0.5, 0.5};
inline constexpr Vec2 kAnchorLeft{0, 0.5};
inline constexpr Vec2 kAnchorRight{1, 0.5};
inline constexpr Vec2 kAnchorTop{0.5, 1};
inline constexpr Vec2 kAnchorBottom{0.5, 0};
inline constexpr Vec2 kAnchorBottomLeft{0, 0};

/// Where and how strongly a node is drawn.
struct DrawContext {
    DrawList& list;
    Transform transform;
    std::uint8_t opacity = 255;
};

/// An element of the scene tree. The origin is at the bottom left, y is up, rotation is clockwise in
/// degrees, and a child's position is measured from the bottom left of its parent's box.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    /// How many nodes exist, and how many were ever made.
    static std::size_t liveCount();
    static std::size_t madeCount();

    // --- Tree. A parent owns its children; negative z is drawn behind it, equal z in order of adding.

    /// Returns the child. A null child is ignored; one that has a parent moves here.
    template <class T>
    T* add(Ref<T> child, int z = 0) {
        T* const added = child.get();
        attach(std::move(child), z);
        return added;
    }
    template <class T>
    T* addAt(Ref<T> child, Vec2 position, int z = 0) {
        if (child) {
            child->setPosition(position);
        }
        return add(std::move(child), z);
    }

    /// Removal stops the actions and timers of the node and of all below it.
    void removeFromParent();
    void removeChildren();
    /// Removes the first child of that name, if there is one.
    void removeChild(std::string_view name);

    Node* parent() const { return parent_; }
    /// In drawing order. Copy it before adding, removing or reordering in a loop.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;

    int z() const { return z_; }
    /// A new z puts the node in front of the siblings that already have it.
    void setZ(int z);
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // --- Space

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    /// The turn about the vertical axis: 0 faces the player, 90 is edge on.
    float yaw() const { return yaw_; }
    void setYaw(float degrees) { yaw_ = degrees; }
    /// The point of the box, as a fraction of its size, that stands at the position.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    /// A node that takes its size from its picture keeps the given size from now on.
    void setSize(Size size);

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 toWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// The upright box around the node, in its parent's space.
    Rect bounds() const { return toParent().apply(Rect{{}, size_}); }
    Rect worldBounds() const { return toWorld().apply(Rect{{}, size_}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, size_}.contains(toLocal(world)); }

    // --- Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On the running scene, and neither it nor an ancestor is hidden.
    bool isShowing() const;
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    /// Whether the node's opacity reaches its children. Widgets start with it on.
    void setCascadesOpacity(bool on) { cascadesOpacity_ = on; }
    /// Multiplies the node's own picture or text; its alpha is ignored.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    /// Children are cut to the node's box, and cannot be touched outside it.
    void setClipsChildren(bool on) { clipsChildren_ = on; }
    bool clipsChildren() const { return clipsChildren_; }

    // --- Time. Actions, timers and updates wait while the node is not on the running scene.

    void run(Ref<Action> action, int tag = kNoTag);
    void stopActions();
    void stopActions(int tag);
    bool hasActions() const { return !actions_.empty(); }

    /// Calls back every `interval` seconds, at most once a frame. It replaces a timer of the same key,
    /// and stopActions() leaves it running.
    void schedule(std::string key, double interval, std::function<void()> callback);
    void unschedule(std::string_view key);
    /// Switches the call of update() in every frame.
    void setUpdating(bool on) { updating_ = on; }

    // --- Input. Listeners hear front to back, and only while the node is showing.

    void setTouchListener(TouchListener listener);
    void setKeyListener(std::function<void(const KeyEvent&)> listener);

    // --- Life

    bool isOnStage() const { return onStage_; }
    /// Called each time the node is entered, just after onEnter().
    void setEnterCallback(std::function<void()> callback) { enterCallback_ = std::move(callback); }

    /// Appends the node and all below it to a frame.
    void render(const DrawContext& parent);

protected:
    /// The node has come onto the running scene; the children that it had are entered already.
    virtual void onEnter() {}
    /// The whole of what entered with the node has been entered.
    virtual void onEnterFinished() {}
    virtual void onExit() {}
    virtual void update(float /*dt*/) {}
    virtual void onResize() {}
    virtual void draw(const DrawContext& /*context*/) {}
    /// Draws the children and, between those of negative z and the rest, the node itself.
    virtual void drawTree(const DrawContext& context);
    /// Whether the wheel stops here, be it used or not.
    virtual bool onWheel(const WheelEvent& /*event*/) { return false; }

    /// The size of the node's picture or text, which counts unless setSize() was called.
    void setNaturalSize(Size size);
    Color drawColor(const DrawContext& context) const { return tint_.withAlpha(context.opacity); }

private:
    friend class Stage;
    friend class InputRouter;

    struct RunningAction {
        Ref<Action> action;
        int tag = kNoTag;
        std::uint64_t serial = 0;
        double elapsed = 0;
    };
    struct Timer;

    void attach(Ref<Node> child, int z);
    void insertChild(Ref<Node> child);
    void enter();
    void finishEntering();
    void exit();
    void stopEverything();
    template <class Predicate>
    void stopActionsIf(Predicate predicate);
    /// Gathers the nodes that have work in this frame, and the idle ones above them.
    void collectActive(std::vector<Ref<Node>>& nodes, std::vector<Ref<Node>>& ancestors);
    /// The node and all above it. A callback often belongs to an ancestor, so these are held while it runs.
    std::vector<Ref<Node>> lineage();
    /// A mark that every action started from now on lies beyond.
    static std::uint64_t actionMark();
    void stepActions(float dt, std::uint64_t startedBefore);
    void stepTimers(float dt);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Vec2 heading_{1, 0};  // The x axis under rotation_, kept to spare every frame the trigonometry.
    Size size_;
    float rotation_ = 0;
    float yaw_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color tint_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool sizeIsFixed_ = false;
    bool updating_ = false;
    bool onStage_ = false;
    bool enterFinished_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<RunningAction> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::function<void(const KeyEvent&)> keyListener_;
    std::function<void()> enterCallback_;
    std::string name_;
};

}  // namespace engine
