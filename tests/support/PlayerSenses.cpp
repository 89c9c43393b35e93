/*
 * Turns gestures and queries into events for the stage and walks over the visible nodes. An input
 * is posted, delivered by a frame of no length and followed by settle, so its effects are complete
 * when the call returns. Taps on nodes first look for a point that a finger can reach and then end
 * in tapAt. The queries filter one list in drawing order, so its last match is the front-most.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/io/Image.h"
#include "support/PlayerWorld.h"
#include "support/Sight.h"
#include "ui/GMSupport.h"

namespace vedo::test {

using engine::Node;
using engine::TouchPhase;

// --- Hands

void Player::touch(TouchPhase phase, Vec2 point) {
    world_->stage->post(engine::PointerEvent{phase, point});
    step(0);
    settle();
}

void Player::tapAt(Vec2 point) {
    settle();
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

// Asks for the candidates anew on each try, since the frames in between may add or remove nodes.
// They are tried from the front, first as they lie and then, if none can be reached, by scrolling
// to each in turn. The point is set by the time waitUntil returns, as it throws otherwise.
void Player::tapFirstOf(const std::function<std::vector<Node*>()>& candidates, const std::string& goal) {
    std::optional<Vec2> point;
    const auto findPoint = [&](bool scrolling) {
        const auto nodes = candidates();
        return std::any_of(nodes.rbegin(), nodes.rend(), [&](const Node* node) {
            if (scrolling) {
                scrollTo(*node);
            }
            point = reach(scene(), *node);
            return point.has_value();
        });
    };
    // Lists lay their rows out in a frame.
    step(0);
    waitUntil([&] { return findPoint(false) || findPoint(true); }, 2, goal + " to come within reach");
    tapAt(*point);
}

void Player::tap(const std::string& what) {
    tapFirstOf([&] { return findAll(what); }, what);
}

void Player::tap(const Node& node) {
    // Keeps the node alive while frames run, even if the scene lets go of it meanwhile.
    const Ref<Node> held(const_cast<Node*>(&node));
    tapFirstOf([&] { return std::vector{held.get()}; }, "the node " + node.name());
}

void Player::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    touch(TouchPhase::Began, from);
    // Eight moves, 0.0125 s apart, take the first tenth of a second; holding still takes the
    // second.
    for (int n = 1; n <= kSteps; ++n) {
        advance(0.1 / kSteps);
        touch(TouchPhase::Moved, engine::lerp(from, to, static_cast<float>(n) / kSteps));
    }
    advance(0.1);
    touch(TouchPhase::Ended, to);
}

void Player::type(const std::string& what, const std::string& text) {
    waitFor(what, 2);
    type(find(what), text);
}

void Player::type(const Node& editBox, const std::string& text) {
    tap(editBox);
    // The text goes to whatever has the focus, so the checks look at that box and not at the node
    // that was tapped.
    const auto* box = dynamic_cast<engine::EditBox*>(world_->stage->input().focus());
    if (!box) {
        giveUp("No edit box took the focus");
    }
    // Registered before the first character is typed, so the secret is known before the client can
    // log it.
    if (box->isPassword() || box->name().ends_with("Code") || box->name() == "cardSerial") {
        keepSecret(text);
    }
    pressKey(engine::Key::SelectAll);
    pressKey(engine::Key::Backspace);
    world_->stage->post(engine::TextEvent{text});
    step(0);
    settle();
}

void Player::pressKey(engine::Key key) {
    // Press and release each get a frame, so the client handles one before the other arrives.
    for (const bool pressed : {true, false}) {
        world_->stage->post(engine::KeyEvent{key, pressed});
        step(0);
        settle();
    }
}

// --- Eyes

GMBaseScene& Player::scene() const {
    GMBaseScene* running = GMSupport::getCurrentScene();
    if (!running) {
        giveUp("No scene is running");
    }
    return *running;
}

std::vector<Node*> Player::visibleNodes() const {
    return visibleBelow(scene());
}

std::vector<Node*> Player::findAll(const std::string& what) const {
    auto nodes = visibleNodes();
    std::erase_if(nodes, [&](const Node* node) {
        // An empty name would otherwise match the nodes that have no name, picture or text.
        return what.empty() || (node->name() != what && pictureOf(*node) != what && textOf(*node) != what);
    });
    return nodes;
}

Node& Player::find(const std::string& what) const {
    const auto found = findAll(what);
    if (found.empty()) {
        giveUp(what + " is not showing");
    }
    return *found.back();
}

bool Player::canTap(const std::string& what) const {
    const auto found = findAll(what);
    return std::any_of(found.begin(), found.end(),
                       [this](const Node* node) { return reach(scene(), *node).has_value(); });
}

std::vector<std::string> Player::textsOf(const Node& node) const {
    std::vector<std::string> found;
    for (const Node* each : visibleBelow(node)) {
        if (std::string words = textOf(*each); !words.empty()) {
            found.push_back(std::move(words));
        }
    }
    return found;
}

std::vector<std::string> Player::texts() const {
    return textsOf(scene());
}

bool Player::seesText(const std::string& part) const {
    const auto all = texts();
    return !part.empty() && std::any_of(all.begin(), all.end(),
                                        [&](const auto& words) { return words.find(part) != words.npos; });
}

void Player::screenshot(const std::string& name) {
    // Without the variable the test ends here and no picture is rendered or written.
    if (std::getenv("VEDO_SCREENSHOTS") &&
        !world_->stage->screenshot().savePng(buildFolder() / "screenshots" / (name + ".png"))) {
        giveUp("The screenshot " + name + " could not be taken");
    }
}

}  // namespace vedo::test
