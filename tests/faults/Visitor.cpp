/*
 * Drives a simulated player through the client's screens, by planned steps or at random, and
 * checks that there is a way on. `startAt` first undoes what the last visit left behind, then logs
 * in and opens a screen. Steps go through `take`, which reports a missing control instead of
 * failing, so callers can simply try one button after another. The two `expect` methods are what
 * fails a test: one waits for any control that can be pressed, the other walks back to the lobby
 * within a limit of simulated time.
 */
#include "Visitor.h"

#include <fmt/format.h>

#include <filesystem>

#include "chan/GMCard.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/stage/Stage.h"
#include "engine/widgets/ScrollView.h"
#include "entry/GMSelectGame.h"
#include "entry/loading/GMLoadingScene.h"
#include "net/GMConnection.h"
#include "net/GMSendData.h"
#include "support/Sight.h"
#include "support/TablePlayer.h"
#include "wallet/topup/DebugZudeviz.h"

namespace vedo::test {
namespace {

using engine::Key;
using engine::TouchPhase;
using engine::Widget;

constexpr double kFrameSeconds = 0.25;
/// A long spinner, and then the reconnect overlay.
constexpr double kLongestWait = 65;
/// Enough to sit out a hand in which every turn runs out.
constexpr double kLongestWayOut = 1500;

PlayerOptions optionsFor(bool basicMode) {
    PlayerOptions options{.frameSeconds = kFrameSeconds};
    options.sandbox.seed = faultSeed();
    options.sandbox.switches.basicMode = basicMode;
    options.sandbox.recordRequests = false;
    return options;
}

/// Lists and the covers behind dialogs take touches too, but lead nowhere.
bool isControl(const Widget& widget) {
    // A widget as wide as the whole design counts as a cover, so a real button of that width would
    // be missed here.
    return widget.isTouchable() && !dynamic_cast<const engine::ScrollView*>(&widget) &&
           widget.size().width < kDesignSize.width;
}

}  // namespace

Visitor::Visitor(bool basicMode) : player(optionsFor(basicMode)) {
    player.skipLoading();
    // `skipLoading` has put the empty scene in its place.
    router().route<GMLoadingScene>(Screen::Loading);
    // Or else decoding them anew for each scene would take most of the time.
    const std::filesystem::path folder = engine::files::find("loading/login_bg.png").value();
    for (const auto& picture : std::filesystem::directory_iterator(folder.parent_path())) {
        backgrounds_.push_back(engine::stage().textures().load(picture.path()));
    }
    // Copied before any test can spoil an answer, so that `leaveTheWorld` can put it back for each
    // visit.
    configuration_ = serverConfig();
    errands_ = errands();
    chance.shuffle(errands_);
    // Makes whatever draws from `std::rand` repeat with the same seed.
    std::srand(faultSeed());
}

// --- Getting somewhere

void Visitor::leaveTheWorld() {
    // The connection goes first and an empty scene takes over, so that no old screen is left when
    // the shared data is reset below. The wait ends after 120 simulated minutes even if the
    // account still has a room.
    GMConnection::getInstance().disconnectToServer();
    player.open<GMBaseScene>();
    // An absent player keeps the seat until the hand is over.
    for (int minutes = 0; minutes < 120 && player.server().account(userName_).roomId != 0; ++minutes) {
        player.sandbox().advance(std::chrono::minutes(1));
    }
    player.server().setBalances(userName_, 500'000, 5'000'000);
    serverConfig() = configuration_;
    myData() = {};
    DebugZudeviz::clearCaches();
}

void Visitor::startAt(Screen screen, const std::string& userName) {
    // Set before `leaveTheWorld`, which waits for and refills the account of this name, not that
    // of the visit before.
    userName_ = userName;
    leaveTheWorld();
    player.logIn(userName);
    GMSelectGame::mSmartRequireActive = false;
    // So that an errand can be run again, although it has succeeded before.
    myData().phoneVerified = userName != "nophone";
    myData().password = kMistakenPassword;
    myData().zoneGroup = screen == Screen::TournamentLobby ? kLobbyZoneGDau : kLobbyZoneBinhDan;
    // A table is reached by sitting down, not through the router, so this case returns early. The
    // random pause lets the visit begin at different points of play.
    if (screen == Screen::Table) {
        TablePlayer(player).sitAtNewTable(chance.between(2, 4));
        take({"res_ready1.png"});
        player.advance(chance.among({0, 5, 20, 30}));
        return;
    }
    if (screen == Screen::Lobby) {
        GMSendData::getInstance().enterZone(myData().isRealMoney, myData().zoneGroup, 0);
    }
    router().open(screen, &player.scene());
    player.advance(0.5);
}

bool Visitor::take(const Errand::Step& step) {
    if (!player.canTap(step.what)) {
        return false;
    }
    // A step without text is a tap and takes half a second; one with text fills a field and adds
    // no time of its own.
    if (step.text.empty()) {
        player.tap(step.what);
        player.advance(0.5);
    } else {
        player.type(step.what, step.text);
    }
    return true;
}

const Errand& Visitor::nextErrand() {
    // With three errands the indices run 0, 1, 2, 0. The reference stays good, as `errands_` does
    // not change after the constructor.
    return errands_[errandsRun_++ % errands_.size()];
}

bool Visitor::isOn(Screen screen) const {
    return router().is(&player.scene(), screen);
}

bool Visitor::isOnline() {
    return player.server().account(userName_).serverId != 0;
}

// --- Fidgeting

Vec2 Visitor::somewhere() {
    // Both ranges begin below zero, so some touches land outside the design area.
    return {chance.between(-20, 1300), chance.between(-20, 740)};
}

std::optional<Vec2> Visitor::someControl() {
    auto widgets = player.findAll<Widget>();
    std::erase_if(widgets, [](const Widget* widget) { return !isControl(*widget); });
    chance.shuffle(widgets);
    for (const Widget* widget : widgets) {
        const Vec2 point = widget->worldBounds().centre();
        // The widget must be the topmost one at its own centre. A button under a dialog is
        // therefore passed over, and if nothing else can be hit the result is empty, which is what
        // `expectAControl` waits out.
        if (engine::Rect{{}, kDesignSize}.contains(point) && Widget::at(player.scene(), point) == widget) {
            return point;
        }
    }
    return std::nullopt;
}

void Visitor::fidget() {
    const auto aim = [this] {
        const auto cards = player.findAll<GMCard>();
        if (!cards.empty() && chance.oneIn(3)) {
            return chance.among(cards)->toWorld({});
        }
        return someControl().value_or(somewhere());
    };
    // A step of zero seconds delivers the event without letting time pass.
    const auto post = [this](engine::InputEvent event) {
        engine::stage().post(std::move(event));
        engine::stage().step(0);
        player.settle();
    };
    // One roll picks the input, and each branch takes the range above the last. With a text field
    // in focus 1 to 50 types and 51 to 66 taps; without one, 1 to 66 all tap.
    const int roll = chance.between(1, 100);
    if (engine::stage().input().focus() && roll <= 50) {
        post(engine::TextEvent{
            chance.among({"demo02", "0912345678", "ù chíu", "a&b=%00 #", "\xff\n", "\U0001F0CF"}),
            /*composing=*/chance.oneIn(5)});
    } else if (roll <= 66) {
        player.tapAt(aim());
    } else if (roll <= 72) {
        // Faster than a frame: the second tap comes before anything has reacted to the first.
        const Vec2 first = aim();
        // Both taps are queued before the single step below. Half the time the second hits the
        // same point, otherwise a newly chosen one.
        for (const Vec2 point : {first, chance.oneIn(2) ? first : aim()}) {
            engine::stage().post(engine::PointerEvent{TouchPhase::Began, point});
            engine::stage().post(engine::PointerEvent{TouchPhase::Ended, point});
        }
        engine::stage().step(0);
        player.settle();
    } else if (roll <= 78) {
        player.tapAt(somewhere());
    } else if (roll <= 87) {
        const Vec2 from = aim();
        // When both ends are the same point the drag becomes a long press, with `linger` as the
        // time held.
        const Vec2 to = chance.oneIn(3) ? from : somewhere();
        player.touch(TouchPhase::Began, from);
        player.touch(TouchPhase::Moved, engine::lerp(from, to, 0.5F));
        linger();
        player.touch(TouchPhase::Moved, to);
        player.touch(chance.oneIn(5) ? TouchPhase::Cancelled : TouchPhase::Ended, to);
    } else if (roll <= 90) {
        post(engine::WheelEvent{somewhere(), static_cast<float>(chance.between(-30, 30))});
    } else if (roll <= 95) {
        // Picks among the keys up to `Key::Paste`; one added after it would not be pressed.
        player.pressKey(static_cast<Key>(chance.between(0, static_cast<int>(Key::Paste))));
    } else {
        player.pressBack();
    }
}

void Visitor::linger() {
    player.advance(chance.oneIn(40) ? 7 : chance.among({0.0, 0.0, 0.05, 0.25, 0.5, 0.5}));
    if (chance.oneIn(8)) {
        engine::stage().buildFrame();
    }
}

// --- The way on

void Visitor::expectAControl() {
    player.waitUntil([this] { return someControl().has_value(); }, kLongestWait, "any control");
}

bool Visitor::dismissSomething() {
    // Asked for a display name, it must be typed before OK can help. If either step is out of
    // reach, the plain buttons below are tried.
    if (take({"displayName", "Khach_" + chance.digits(6)}) && take({"pop_ok1.png"})) {
        return true;
    }
    // The order matters: a dialog with both buttons is cancelled rather than confirmed, and the
    // back button comes last, when no dialog button can be tapped.
    for (const char* button : {"pop_cancel1.png", "pop_close1.png", "pop_ok1.png", "res_back1.png"}) {
        if (take({button})) {
            return true;
        }
    }
    return false;
}

void Visitor::stepTowardsLobby() {
    // One step closes one thing at most and ends there, so that the next step looks at the screen
    // afresh.
    if (dismissSomething()) {
        return;
    }
    // A touch beside a menu or the chat closes it.
    player.tapAt({400, 719});
    if (isOn(Screen::Login)) {
        take({"username", "demo01"});
        take({"password", "demo123"});
        take({"res_login1.png"});
    } else if (isOn(Screen::ZoneSelection)) {
        take({"sl_binhdan1.png"});
    } else if (isOn(Screen::TournamentLobby)) {
        player.pressBack();
    } else if (isOn(Screen::Table) && take({"res_gameback1.png"})) {
        // During a hand the button only says to leave after it, and pressed again takes that back.
        if (player.seesText(text("chan_unregister_outroom"))) {
            take({"res_gameback1.png"});
        }
        player.advance(isOn(Screen::Table) ? 10 : 0);
    }
    // Time passes even when nothing could be pressed, without which the loop in `expectWayToLobby`
    // might never reach its deadline.
    player.advance(1);
}

void Visitor::expectWayToLobby() {
    // Seeing the lobby is not enough: its quick play button must be within reach and the
    // connection logged in.
    const auto hasArrived = [this] {
        return isOn(Screen::Lobby) && player.canTap("res_quickplay1.png") &&
               GMConnection::getInstance().getLoginSuccess();
    };
    const double deadline = player.elapsed() + kLongestWayOut;
    while (!hasArrived() && player.elapsed() < deadline) {
        stepTowardsLobby();
    }
    // The loop has used up the patience, so this waits no longer and only reports a failure if the
    // lobby was not reached.
    player.waitUntil(hasArrived, 0, "a way to the lobby");
}

}  // namespace vedo::test
