/*
 * Drives edit boxes as a user would, with touches, keys, typed text and compositions, and compares
 * what the delegate hears. The fixture is itself the delegate: changes add the new text to heard,
 * and Enter adds a "return" entry. What can't be read from the text, such as the caret or a
 * composition, is checked by the white pixels on the screen.
 */
#include "StageTest.h"
#include "engine/widgets/EditBox.h"

namespace engine::test {
namespace {

/// A focused box over x from 20 to 180 and y from 80 to 120.
class EditBoxes : public StageTest, public EditBoxDelegate {
protected:
    // box is made by its member initialiser before this body runs; the tap on its centre then
    // gives it the focus.
    EditBoxes() {
        box->setDelegate(this);
        tap({100, 100});
    }

    EditBox* addBox(float y) { return scene().addAt(make<EditBox>(Size{160, 40}), {100, y}); }
    void type(std::string text) { send(TextEvent{std::move(text)}); }
    void compose(std::string text) { send(TextEvent{std::move(text), true}); }

    void editBoxReturn(EditBox* sender) override {
        heard.push_back("return " + sender->text());
        // Makes the box cope with being removed while it still handles the key, so a test must not
        // use it after a reported return.
        sender->removeFromParent();
    }
    void editBoxChanged(EditBox* sender) override { heard.push_back(sender->text()); }

    EditBox* box = addBox(100);
};

TEST_F(EditBoxes, KeysEditByCharacterAndOnlyRealChangesAreReported) {
    box->setText("chắn");
    strike(Key::Delete);
    strike(Key::Left);
    strike(Key::Backspace);
    type("ẵ");
    strike(Key::Home, true);
    strike(Key::Cut);
    strike(Key::Backspace);
    strike(Key::End);
    strike(Key::Paste);
    strike(Key::SelectAll);
    type("ù");

    // Delete at the end and Backspace at the start change nothing and go unreported. Shift with
    // Home selects "chẵ", which the cut takes out and the paste puts behind the "n".
    EXPECT_EQ(heard, (Words{"chn", "chẵn", "n", "nchẵ", "ù"}));
}

TEST_F(EditBoxes, TypedAndPastedTextsObeyTheRules) {
    // The limit counts characters, not bytes, and 0 means none. Numeric keeps only the digits 0 to
    // 9, so the Arabic digit goes too, and the limit then cuts off the 5. A line break within the
    // text becomes one space, and one at the end disappears.
    const std::tuple<std::size_t, bool, std::string, std::string> cases[] = {
        {3, false, "ốếặữ", "ốếặ"},
        {4, true, "-1.2a٣ 345", "1234"},
        {0, false, "one\r\ntwo\x01\n", "one two"},
        {0, false, "a\xFF", "a\uFFFD"},
    };
    for (const auto& [limit, numeric, given, kept] : cases) {
        box->setMaxLength(limit);
        box->setNumeric(numeric);
        box->setText("");
        type(given);
        EXPECT_EQ(box->text(), kept);
        stage.setClipboard(given);
        strike(Key::SelectAll);
        strike(Key::Paste);
        EXPECT_EQ(box->text(), kept);
    }
}

TEST_F(EditBoxes, TheFingerPlacesTheCaretAndSelects) {
    box->setText("0123456789");  // Digits are 11.1 wide, from x 26.
    // (50 - 26) / 11.1 is about 2.2, so the caret goes behind the second digit.
    tap({50, 100});
    type("5");
    EXPECT_EQ(box->text(), "01523456789");

    // (60 - 26) / 11.1 is about 3.1, behind "015"; sliding out past the left edge selects back to
    // the start.
    press({60, 100});
    slide({0, 100});
    lift({0, 100});
    strike(Key::Copy);
    EXPECT_EQ(stage.clipboard(), "015");
}

TEST_F(EditBoxes, ACompositionShowsAtOnceButCountsOnlyWhenCommittedOrLeft) {
    compose("cha");
    compose("chă");
    strike(Key::Backspace);
    // The Backspace belongs to the composition's input, so the text on show must survive it.
    EXPECT_GT(areaOf(kWhite).size.width, 25);
    EXPECT_EQ(box->text(), "");

    type("chắn ");
    compose("ù");
    tap({5, 5});
    EXPECT_EQ(heard, (Words{"chắn ", "chắn ù"}));
    EXPECT_FALSE(box->hasFocus());
}

TEST_F(EditBoxes, APasswordCanNeitherBeSeenNorCopied) {
    box->setPassword(true);
    box->setText("iii");
    const Image dots = stage.screenshot();
    box->setText("WWW");
    // The two texts differ in width in most fonts, so equal pictures show that the drawing depends
    // on their length alone.
    EXPECT_TRUE(stage.screenshot().pixels == dots.pixels);

    strike(Key::SelectAll);
    strike(Key::Copy);
    strike(Key::Cut);
    EXPECT_EQ(stage.clipboard(), "");
    EXPECT_EQ(box->text(), "WWW");
}

TEST_F(EditBoxes, TheCaretBlinksAndStaysInSightOfALongText) {
    // Spaces draw nothing, which leaves the caret as the only white thing to find.
    type(std::string(80, ' '));
    EXPECT_NEAR(areaOf(kWhite).right(), 174, 1);
    play(0.6F);
    EXPECT_TRUE(areaOf(kWhite).empty());
    strike(Key::Home);
    EXPECT_NEAR(areaOf(kWhite).left(), 26, 1);
}

TEST_F(EditBoxes, TabGoesRoundTheReachableBoxesFromTheTop) {
    EditBox* bottom = addBox(20);
    addBox(60)->setVisible(false);
    addBox(140);
    // Covers the middle of the box at 140, which Tab must then pass over like the hidden one at
    // 60.
    Panel* cover = scene().addAt(make<Panel>(), {0, 125});
    cover->setSize({kSide, 30});
    cover->setTouchable(true);
    EditBox* top = addBox(180);

    for (const auto& [shift, next] : {std::pair{false, bottom}, {false, top}, {false, box}, {true, top}}) {
        strike(Key::Tab, shift);
        EXPECT_TRUE(next->hasFocus()) << next->position();
    }
}

TEST_F(EditBoxes, ADialogOverTheWholeBoxTakesItsFocusAtOnce) {
    Panel* cover = scene().add(make<Panel>());
    cover->setTouchable(true);
    // The box reaches up to 120, so a strip of it stays free and it keeps the focus.
    cover->setSize({kSide, 110});
    type("a");

    cover->setSize({kSide, kSide});
    type("b");
    box->focus();
    strike(Key::Enter);
    EXPECT_EQ(heard, Words{"a"});

    box->focus();
    send(WheelEvent{});
    EXPECT_FALSE(box->hasFocus()) << "no caret may blink behind the dialog";
}

TEST_F(EditBoxes, EscapeOnlyDropsTheFocusAndReturnTellsTheDelegate) {
    scene().setKeyListener(says("key"));
    send(KeyEvent{Key::Other, true});
    send(KeyEvent{Key::Back, true});
    send(KeyEvent{Key::Other, false});
    send(KeyEvent{Key::Back, false});
    // The focus is gone after Back, and the listener must not have heard the events around its
    // loss either.
    type("unheard");
    EXPECT_EQ(heard, Words{});

    box->focus();
    compose("ù");
    strike(Key::Enter);
    send(KeyEvent{Key::Back});
    // Enter commits the composition before it reports the return. With the box gone, Back reaches
    // the scene's listener.
    EXPECT_EQ(heard, (Words{"ù", "return ù", "key"}));
}

}  // namespace
}  // namespace engine::test
