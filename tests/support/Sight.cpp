/*
 * Walks a scene's node tree to tell what is drawn, what it says and where a finger would land. One
 * walk lists the visible nodes in drawing order; `describe` prints that list, and `reach` uses it
 * to decide which of two nodes lies in front. `reach` tries points on a node until one is on the
 * screen, is not cut away or disabled by an ancestor, and meets no other widget first. `scrollTo`
 * moves lists, so call it before asking for a point on a node inside one.
 */
#include "support/Sight.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "ui/Layout.h"

namespace vedo::test {
namespace {

using engine::Node;
using engine::Widget;

// A hidden node takes its whole branch with it. Children with a negative z come before their
// parent: with children at z -1, 0 and 2 the order is -1, the node, 0, 2. This relies on
// `children()` being sorted by z, as the first loop stops at the first child that is not negative.
void collectVisible(Node& node, std::vector<Node*>& found) {
    if (!node.isVisible()) {
        return;
    }
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child) {
        collectVisible(**child, found);
    }
    found.push_back(&node);
    for (; child != node.children().end(); ++child) {
        collectVisible(**child, found);
    }
}

// A node counts as within itself. The recursion climbs by `parent()` and ends in false at the null
// above the root.
bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

/// Whether an ancestor cuts the point away, or is disabled.
bool isShielded(const Node& node, Vec2 point) {
    // Starts at the node itself, so a disabled widget is shielded too.
    for (const Node* above = &node; above; above = above->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(above);
        if ((widget && !widget->isEnabled()) ||
            (above->clipsChildren() && !above->containsWorldPoint(point))) {
            return true;
        }
    }
    return !engine::Rect{{}, kDesignSize}.contains(point);
}

// Buttons and check boxes must be the very widget that takes the touch. For other nodes it is
// enough that no widget is hit, or that the hit one is in the same branch, above or below.
// Otherwise the widget must be drawn before the node, and so lie behind it.
bool meets(Node& scene, const Node& node, Vec2 point) {
    if (isShielded(node, point)) {
        return false;
    }
    const Widget* hit = Widget::at(scene, point);
    if (dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const engine::CheckBox*>(&node)) {
        return hit == &node;
    }
    if (!hit || isWithin(hit, node) || isWithin(&node, *hit)) {
        return true;
    }
    const auto order = visibleBelow(scene);
    return std::find(order.begin(), order.end(), hit) < std::find(order.begin(), order.end(), &node);
}

}  // namespace

std::vector<Node*> visibleBelow(const Node& root) {
    std::vector<Node*> found;
    collectVisible(const_cast<Node&>(root), found);
    return found;
}

std::string textOf(const Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return label ? label->text() : "";
}

std::string pictureOf(const Node& node) {
    Ref<engine::SpriteFrame> frame;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        frame = sprite->frame();
    } else if (const auto* image = dynamic_cast<const engine::ImageView*>(&node)) {
        frame = image->frame();
    } else if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
        frame = button->normalFrame();
    } else if (const auto* box = dynamic_cast<const engine::CheckBox*>(&node)) {
        frame = box->boxFrame();
    }
    return frame ? frame->name() : "";
}

std::optional<Vec2> reach(Node& scene, const Node& node) {
    if (!node.isShowing()) {
        return std::nullopt;
    }
    // The middle first; in a fan of cards only a corner may be free.
    constexpr float kFractions[] = {0.5, 0.8, 0.2, 0.95, 0.05};
    // Goes row by row: on a node of 100 by 40 the first points are (50, 20), (80, 20) and (20,
    // 20).
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = node.toWorld({node.size().width * x, node.size().height * y});
            if (meets(scene, node, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void scrollTo(const Node& node) {
    // Works from the innermost list outwards and measures the node afresh for each, so an outer
    // list reckons with what an inner one has moved.
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<engine::ScrollView*>(above)) {
            const Vec2 away = view->toLocal(node.worldBounds().centre()) - view->size().centre();
            // A vertical offset grows as y falls: a node at 30 below the centre has `away.y` -30,
            // which turns an offset of 100 into 130, if the list goes that far.
            const float along = view->axis() == engine::Axis::Vertical ? -away.y : away.x;
            view->jumpTo(std::clamp(view->offset() + along, 0.F, view->maxOffset()));
        }
    }
}

std::string describe(const Node& scene) {
    std::string lines;
    for (const Node* node : visibleBelow(scene)) {
        const std::string picture = pictureOf(*node);
        // A node named after its picture would otherwise show the same word twice.
        const std::string name = node->name() == picture ? "" : node->name();
        if (const std::string words = textOf(*node); !(name + picture + words).empty()) {
            const Vec2 at = node->worldBounds().centre();
            lines += fmt::format("  ({:4.0f}, {:3.0f}) {} {} {}\n", at.x, at.y, picture,
                                 name.empty() ? "" : "#" + name, words.empty() ? "" : '"' + words + '"');
        }
    }
    return lines;
}

}  // namespace vedo::test
