/*
 * Puts labels on a test stage and judges them by what is drawn, mostly through areaOf(), which
 * gives the area covered by one colour. Each part of interest therefore gets a colour of its own,
 * and a measurement needed for comparison is taken before the label is changed. Later tests look
 * past the picture, at draw batches, the count of rasterised letters and the edition of the font
 * atlas.
 */
#include "StageTest.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/scene/Label.h"

namespace engine::test {
namespace {

class Labels : public StageTest {
protected:
    Label* addLabel(std::string text, float size = 40) {
        return scene().addAt(Label::create(std::move(text), Label::kDefaultFont, size), {100, 100});
    }
};

TEST_F(Labels, InkLiesCentredInTheBoxAndAnOutlineSurroundsIt) {
    Label* label = addLabel("HH", 60);
    label->setTextColor(kYellow);
    const Rect ink = areaOf(kYellow);
    EXPECT_THAT(ink.centre(), isNear({100, 100}, 2));
    EXPECT_NEAR(ink.size.height, 41, 2);
    EXPECT_EQ(ink.intersection(label->worldBounds()), ink);

    label->setOutline(kRed, 4);
    const Rect outline = areaOf(kRed);
    EXPECT_THAT(outline.centre(), isNear(ink.centre(), 1));
    // An outline of 4 adds its width on both sides, hence 8 in all, while the yellow fill must
    // stay exactly where it was.
    EXPECT_NEAR(outline.size.width, ink.size.width + 8, 1.5);
    EXPECT_EQ(areaOf(kYellow), ink);
}

TEST_F(Labels, StackedVietnameseMarksRiseAboveALetterThatStaysOnItsBaseline) {
    Label* label = addLabel("E", 80);
    const Rect plain = areaOf(kWhite);
    label->setText("Ể");

    EXPECT_NEAR(areaOf(kWhite).bottom(), plain.bottom(), 1);
    // The y axis points up, so marks above the letter raise top() while bottom() stays on the
    // baseline.
    EXPECT_GT(areaOf(kWhite).top(), plain.top() + 10);
}

TEST_F(Labels, LinesBreakBetweenWordsAndWithinAWordThatIsTooLong) {
    Label* label = addLabel("chắn", 20);
    const Size word = label->size();
    // At 1.9 words wide a line never holds two of these words. Three joined without spaces are 3
    // widths long and fit on 2 lines once broken inside a word, while an empty line counts as a
    // line and an empty text has no height.
    label->setWrapWidth(word.width * 1.9F);
    const std::pair<const char*, float> cases[] = {
        {"chắn chắn chắn", 3}, {"a\n\nb", 3}, {"chắnchắnchắn", 2}, {"a b", 1}, {"", 0}};
    for (const auto& [text, lines] : cases) {
        label->setText(text);
        EXPECT_FLOAT_EQ(label->size().height, word.height * lines) << text;
        EXPECT_LE(label->size().width, word.width * 1.9F) << text;
    }

    label->setText("a chắn");
    // The width just fits "a chắn", so the comma has to wrap. Letter 7 is that comma, and a caret
    // beyond half a word shows that the word moved down with it.
    label->setWrapWidth(label->size().width + 1);
    label->setText("a chắn , b");
    EXPECT_GT(label->caretX(7), word.width / 2) << "a line begins with the comma";
}

TEST_F(Labels, TextIsAlignedInAGivenBoxAndShrunkToAFitWidth) {
    Label* label = addLabel("H");
    label->setSize({180, 180});
    // The box is centred on (100, 100) and so runs from 10 to 190 on both axes; ink around (24,
    // 167) sits at its left and top.
    EXPECT_THAT(areaOf(kWhite).centre(), isNear({24, 167}, 3));
    label->setAlign(Align::Right, VerticalAlign::Bottom);
    EXPECT_THAT(areaOf(kWhite).centre(), isNear({176, 33}, 3));

    Label* amount = addLabel("1.000.000.000");
    amount->setFitWidth(100);
    EXPECT_NEAR(amount->size().width, 95, 5);
}

TEST_F(Labels, SingleLettersAreStyledByCharacterUntilTheTextIsSetAgain) {
    Label* label = addLabel("ĐHH");
    label->styleLetters(1, 1, kRed);
    // The count of 99 runs past the end of a text of three letters, so just the last one is
    // styled.
    label->styleLetters(2, 99, kGreen, 1.5F);
    EXPECT_LT(areaOf(kWhite).right(), areaOf(kRed).left());
    EXPECT_NEAR(areaOf(kGreen).size.height, areaOf(kRed).size.height * 1.5, 2);

    label->setText("ĐHH");
    EXPECT_TRUE(areaOf(kRed).empty());
}

TEST_F(Labels, LettersAreRasterisedOnceForEachPixelDensityAndShareADrawCall) {
    Label* label = addLabel("Bốc");
    addLabel("Ù", 20);
    EXPECT_EQ(stage.buildFrame().batches().size(), 1U);
    const std::size_t rasterised = stage.fonts().rasterisedCount();

    label->setText("Bốc");
    label->setTextColor(kRed);
    label->setX(90);
    addLabel("Bốc");
    stage.buildFrame();
    EXPECT_EQ(stage.fonts().rasterisedCount(), rasterised);

    stage.setFrameSize({kSide * 3, kSide * 3});
    stage.buildFrame();
    // Three times the frame size means three times the pixel density, so each letter is needed
    // once more. Repeated text, a new colour or a move cost nothing above.
    EXPECT_EQ(stage.fonts().rasterisedCount(), 2 * rasterised);
}

TEST_F(Labels, StayIntactWhenOthersFillTheAtlas) {
    addLabel("H")->setTextColor(kRed);
    const Rect before = areaOf(kRed);
    const auto edition = stage.fonts().edition();
    // Each smaller size needs new letters, which fills the atlas until its edition changes. The
    // labels lie far below the visible area so that they cannot disturb the red one.
    for (float size = 128; stage.fonts().edition() == edition; --size) {
        addLabel("ABCDEFGHKMNOPQRSUVWXYZ", size)->setY(-500);
        stage.buildFrame();
    }

    EXPECT_EQ(areaOf(kRed), before);
}

TEST_F(Labels, SurviveBadTextsSizesAndFonts) {
    // Six letters are a, z and one for each of four malformed sequences: FF, the overlong C0 AF,
    // the surrogate ED A0 80 and the truncated E1 BB.
    EXPECT_EQ(addLabel("a\xFF\xC0\xAF\xED\xA0\x80z\xE1\xBB")->letterCount(), 6U);
    addLabel(std::string("\0\t\xF4\x8F\xBF\xBF", 6));
    addLabel(std::string(100'000, '.'))->setWrapWidth(1);
    addLabel("x")->styleLetters(0, 1, kRed, 0);
    for (const float size : {0.0F, -5.0F, 1e9F, std::nanf("")}) {
        addLabel("x", size)->setOutline(kRed, 2);
    }
    home.provide("corrupt.ttf", "no font at all");
    home.provide("empty.ttf", "");
    for (const char* file : {"corrupt.ttf", "empty.ttf", "missing.ttf"}) {
        scene().add(Label::create("text", file, 20));
        EXPECT_THAT(complaints, testing::HasSubstr(file));
    }

    // Taking the screenshot makes the stage draw the labels added above, so bad input that only
    // fails while drawing is caught too.
    EXPECT_EQ(stage.screenshot().width, kSide);
}

}  // namespace
}  // namespace engine::test
