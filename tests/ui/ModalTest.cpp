/*
 * Opens dialogs, panels, server boxes and toasts over a scene and checks what they cover, replace
 * and leave behind. A probe on the scene tells by `canTap` whether a dim layer is in the way, and
 * `player.texts()` tells which box is up. Many tests act while another window is opening or
 * closing, so the order of calls and the pauses between them are part of what is tested.
 */
#include <fmt/format.h>

#include "SceneTest.h"
#include "ui/dialogs/GMDialogUpdate.h"
#include "ui/dialogs/link/GMDialogInternet.h"
#include "ui/dialogs/link/GMDialogWait.h"
#include "ui/widgets/notices/GMToast.h"
#include "ui/widgets/tabs/TabRow.h"

namespace vedo::test {
namespace {

using Modal = SceneTest;

// The least that `showPanel` needs: a dialog with a frame and a title.
class Window : public GMDialogExtend {
public:
    bool init(GMBaseScene* scene) {
        buildFrame(scene, {.title = {kKeyPopups, "pop_hopthu.png"}});
        return true;
    }
};

TEST_F(Modal, OneDialogIsOpenAtATimeAndShieldsTheScene) {
    addProbe();
    scene().showDialogWaiting();
    photograph("ui-spinner");
    EXPECT_FALSE(player.canTap("probe"));
    // Each box closes the one before it, spinner included, so just the last one's texts remain.
    scene().showMessageBox("Một", "first");
    scene().showMessageBox(text("quit_title"), text("quit_content"), {}, true);
    photograph("ui-dialog");
    EXPECT_THAT(player.texts(), ElementsAre(text("quit_title"), text("quit_content")));
    EXPECT_THAT(player.findAll<GMDialogWait>(), IsEmpty());
    EXPECT_TRUE(scene().IsDisPlayingDialog());

    press(kCancel);
    EXPECT_FALSE(scene().IsDisPlayingDialog());
    EXPECT_TRUE(player.canTap("probe"));
    // Longer than the 6 s after which a spinner would start to reconnect.
    player.advance(7);
    EXPECT_THAT(player.log(), Not(HasSubstr("reconnectToServer:: request")))
        << "the spinner's time-out went with it";
}

TEST_F(Modal, ADialogOpenedByAnothersOkKeepsItsDimLayer) {
    // The second box opens while the first is closing, and must not lose the dim layer to that.
    scene().showMessageBox("", "first", [this] { scene().showMessageBox("", "second"); });
    press(kOk);
    EXPECT_THAT(player.texts(), ElementsAre("second"));
    EXPECT_TRUE(scene().IsDisPlayingDialog());
}

TEST_F(Modal, AnUnstackedDialogOutlivesTheOthers) {
    // Placed by hand just above the shadow layer, then shown so that neither the next dialog nor
    // the forced closing takes it away.
    auto* dialog = scene().addAt(GMDialog::create(&scene()), kScreenCentre, kZoderShadow + 1);
    dialog->setGMContent("stubborn");
    dialog->showNotClosedByOthers();
    scene().showDialogWaitingLogin();
    scene().forceCloseAllDialog();
    EXPECT_TRUE(player.sees("stubborn"));
}

TEST_F(Modal, NothingIsTypedBehindADialog) {
    auto* field = addEditBox(&scene(), {}, {200, 80});
    Window* window = nullptr;
    const std::function<void()> covers[] = {
        [&] { scene().showDialogWaiting(); }, [&] { scene().showMessageBox("", ""); },
        [&] { scene().showDialogServer(""); }, [&] { scene().showPanel(window); }};
    // If the field still had the focus behind the cover, Backspace would leave "kep". Everything
    // is closed again before the next round, so that each cover is tested alone.
    for (const auto& cover : covers) {
        player.type(*field, "kept");
        cover();
        player.pressKey(engine::Key::Backspace);
        EXPECT_EQ(field->text(), "kept");
        scene().forceCloseAllDialog();
        scene().closeAllDialogSystem();
        pause();
    }
}

TEST_F(Modal, ADoubleTapConfirmsOnce) {
    int confirmed = 0;
    const std::function<void()> boxes[] = {[&] { scene().showMessageBox("", "", [&] { ++confirmed; }); },
                                           [&] { scene().showConfirmBox("", "", [&] { ++confirmed; }); }};
    for (const auto& open : boxes) {
        confirmed = 0;
        open();
        pause();
        // Taken once, before the first tap: afterwards the box is closing and its button may not
        // be found. The second tap lands on the same point and must not count.
        const Vec2 ok = player.find(kOk).worldBounds().centre();
        player.tapAt(ok);
        player.tapAt(ok);
        pause();
        EXPECT_EQ(confirmed, 1);
        EXPECT_FALSE(player.sees(kOk));
    }
}

TEST_F(Modal, FullPanelsShareOneDimLayerHoweverTheyAreOpenedAndClosed) {
    addProbe();
    // Null until `showPanel` creates the window and sets the pointer; later calls with the same
    // pointer show that window again.
    Window* lower = nullptr;
    Window* upper = nullptr;
    scene().showDialogWaiting_Long();
    scene().showPanel(lower);
    // Showing a panel that is already open must not add a second dim layer.
    scene().showPanel(lower);
    scene().showPanel(upper);
    press(kClose);
    EXPECT_FALSE(upper->isVisible()) << "the spinner's dim layer must not block the panel";

    // Closes a panel that is closed already. The lower one must stay open through this and through
    // the closing of all dialogs, and keep the scene shielded.
    upper->forceCloseWithCallBack();
    scene().forceCloseAllDialog();
    pause();
    EXPECT_TRUE(scene().IsDisPlayingDialog());

    lower->forceCloseWithCallBack();
    // Shorter than `pause` is meant to be: the panel is shown again soon after its closing began,
    // and must end up visible and with its dim layer.
    player.advance(0.1);
    scene().showPanel(lower);
    pause();
    EXPECT_TRUE(lower->isVisible());
    EXPECT_FALSE(player.canTap("probe"));

    press(kClose);
    EXPECT_FALSE(scene().IsDisPlayingDialog());
    // A closed panel stays a child of the scene, which keeps `lower` valid.
    EXPECT_EQ(lower->parent(), &scene());
}

TEST_F(Modal, ServerBoxesQueueAndUrgentOnesGoFirst) {
    std::vector<std::string> confirmed;
    // The name serves as text, as key for the withdrawal and as entry in `confirmed`. The callback
    // holds a copy of it, since it runs after this call has returned.
    const auto queue = [&](const std::string& name, bool urgent) {
        scene().showDialogServer(
            name, [&, name] { confirmed.push_back(name); }, urgent, true, name);
    };
    queue("first", false);
    queue("withdrawn", false);
    queue("last", false);
    queue("urgent", true);
    scene().closeDialogServerByName("withdrawn");

    for (const char* front : {"urgent", "first", "last"}) {
        EXPECT_THAT(player.texts(), ElementsAre(text("system_pop_title"), front));
        // Made a std::string so that the texts are compared, not the pointers. "first" is
        // cancelled and must therefore be missing from `confirmed`.
        press(front == std::string("first") ? kCancel : kOk);
    }
    EXPECT_THAT(confirmed, ElementsAre("urgent", "last"));
    EXPECT_FALSE(scene().hasServerBox());
}

TEST_F(Modal, ALongTextStaysClearOfTheTitleAndTheButtons) {
    std::string lines;
    // The text grows by a line each round, up to 16. It is looked up by its full content, and its
    // bounds may touch neither the title nor the button.
    for (int count = 1; count <= 16; ++count) {
        lines += fmt::format("Đấu thủ {} :  +20.000 Quan\n", count);
        scene().showDialogServer(lines);
        count == 8 ? photograph("ui-long-text") : player.advance(1);
        const auto bounds = player.find(lines).worldBounds();
        EXPECT_FALSE(bounds.overlaps(player.find(kOk).worldBounds())) << count;
        EXPECT_FALSE(bounds.overlaps(player.find(text("system_pop_title")).worldBounds())) << count;
        press(kOk);
    }
}

TEST_F(Modal, AToastReplacesItsOwnKindAndLeavesInTime) {
    // Would last longer than the toast that replaces it, so a leftover would show in the counts
    // below.
    scene().showGMToast("old", 5);
    scene().showGMToast("Bạn không đủ tiền để vào bàn này", 2);
    scene().showGMToastNEW("Ván bài sẽ bắt đầu khi mọi người đã sẵn sàng", kScreenCentre, 60, 400);
    photograph("ui-toasts");
    ASSERT_THAT(player.findAll<GMToast>(), SizeIs(2));
    EXPECT_LE(player.findAll<engine::Label>().back()->size().width, 400);
    // Counted from the photograph, both toasts are there at 1.3 s, one is left at 1.5 s and none
    // at 9.7 s.
    player.advance(1.3);
    EXPECT_THAT(player.findAll<GMToast>(), SizeIs(2));
    player.advance(0.2);
    EXPECT_THAT(player.findAll<GMToast>(), SizeIs(1));
    player.advance(8.2);
    EXPECT_THAT(player.findAll<GMToast>(), IsEmpty());
}

TEST_F(Modal, TheUpdateBoxStaysAndTheNoConnectionBoxGoesOnlyWithARetry) {
    int confirmed = 0;
    auto* update = scene().add(GMDialogUpdate::create(&scene()));
    update->setcbConfirm([&] { ++confirmed; });
    update->Show();
    photograph("ui-update");
    // The second press finds the button again, because confirming does not close this box; it is
    // removed by hand below.
    press(kOk);
    press(kOk);
    EXPECT_EQ(confirmed, 2);
    update->removeFromParent();

    auto* offline = scene().add(GMDialogInternet::create(&scene(), true));
    offline->Show();
    photograph("ui-no-connection");
    // No callback is set yet, so the box stays. With one, the next press runs it, which takes the
    // count from 2 to 3, and closes the box.
    press("loading/loading_ok1.png");
    ASSERT_TRUE(player.sees(text("not_connect_internet_content2")));
    offline->setcbConfirm([&] { ++confirmed; });
    press("loading/loading_ok1.png");
    EXPECT_EQ(confirmed, 3);
    EXPECT_THAT(player.texts(), IsEmpty());
}

}  // namespace

}  // namespace vedo::test
