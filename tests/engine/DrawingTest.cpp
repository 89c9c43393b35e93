/*
 * Builds small scenes from coloured squares and checks the pixels, areas and draw lists that come
 * out. Most expectations are plain geometry: square() is 40 wide unless told otherwise, sprites
 * are placed by their centre, children count from their parent's bottom left corner, and y points
 * up. The later tests turn to how a frame is made: which sprites share a batch, when nothing needs
 * drawing, and whether redrawing only the changed parts gives the same window as drawing
 * everything. The last ones follow pictures from sheet or file to the screen, bad input included.
 */
#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <fstream>
#include <random>

#include "StageTest.h"
#include "engine/gfx/Changes.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/FrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Plist.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/StencilNode.h"

namespace engine::test {
namespace {

using testing::HasSubstr;

class Drawing : public StageTest {
protected:
    Sprite* addSquare(Color color, Vec2 position, int z = 0) {
        return scene().addAt(Sprite::create(square(color)), position, z);
    }
};

// The picture covers x 30 to 70 and y 130 to 170, so 29 and 170 are the first pixels outside it. A
// clockwise quarter turn brings red from the top left to the top right.
TEST_F(Drawing, YIsUpAndRotationIsClockwiseAboutTheCentre) {
    Sprite* sprite = scene().addAt(Sprite::create(frameOf(quarters())), {50, 150});
    expectPixels(
        {{30, 169, kRed}, {69, 169, kGreen}, {30, 130, kBlue}, {29, 169, kBlack}, {30, 170, kBlack}});

    sprite->setRotation(90);
    expectPixels({{60, 160, kRed}, {60, 140, kGreen}, {40, 160, kBlue}});

    sprite->setRotation(0);
    sprite->setYaw(60);
    // A yaw of 60 degrees halves the width, as its cosine is 0.5, so the left edge moves from 30
    // to 40.
    EXPECT_EQ(areaOf(kRed).left(), 40);
}

TEST_F(Drawing, AChildIsPlacedFromTheBottomLeftOfItsScaledParent) {
    Sprite* parent = addSquare(kBlue, {100, 100});
    parent->setScale(2);
    const Sprite* child = parent->addAt(Sprite::create(square(kRed, 10)), {5, 5});

    // Scaled by 2, the parent begins at 60. The child covers 0 to 10 in the parent's own units,
    // which become 20 pixels from there.
    EXPECT_EQ(areaOf(kRed), (Rect{{60, 60}, {20, 20}}));
    EXPECT_EQ(child->worldBounds(), areaOf(kRed));
}

// A design space of 200 by 200 meets a frame of 400 by 100. ExactFit scales x by 2 and y by 0.5,
// while ShowAll scales both by 0.5 and centres the result, leaving 150 pixels on either side.
// Those bands are 300 design units wide, hence the touches at -300 and kSide + 300.
TEST_F(Drawing, TheDesignSpaceCoversTheFrameAsItsFitSaysWithItsClippingAndItsTouches) {
    struct Case {
        Fit fit;
        Rect design;
        Rect clipped;
        /// Where the frame's top left and bottom right corners lie in the design space.
        Vec2 topLeft;
        Vec2 bottomRight;
    };
    const Case cases[] = {
        {Fit::ExactFit, {{0, 0}, {400, 100}}, {{160, 40}, {40, 10}}, {0, kSide}, {kSide, 0}},
        {Fit::ShowAll, {{150, 0}, {100, 100}}, {{190, 40}, {10, 10}}, {-300, kSide}, {kSide + 300, 0}},
    };
    addSquare(kWhite, {100, 100})->setScale(kSide / 40.0F);
    Sprite* sprite = addSquare(kBlue, {100, 100});
    sprite->setClipsChildren(true);
    // The child sits on the parent's corner at {80, 80}, so clipping leaves the quarter from 80 to
    // 100. Stretched, that is 160 to 200 across and 40 to 50 up.
    sprite->addAt(Sprite::create(square(kRed)), {0, 0});
    stage.setFrameSize({400, 100});

    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.fit == Fit::ShowAll ? "shown whole" : "stretched");
        stage.setDesignSize({kSide, kSide}, wanted.fit);
        EXPECT_EQ(stage.designArea(), wanted.design);
        EXPECT_EQ(areaOf(kWhite), wanted.design) << "black bands beside it";
        EXPECT_EQ(areaOf(kRed), wanted.clipped);
        EXPECT_THAT(stage.frameToDesign().apply(Vec2{0, 0}), isNear(wanted.topLeft));
        EXPECT_THAT(stage.frameToDesign().apply(Vec2{400, 100}), isNear(wanted.bottomRight));
    }
}

TEST_F(Drawing, NegativeZIsBehindTheParentAndEqualZGoesByOrderOfAdding) {
    Sprite* parent = addSquare(kWhite, {100, 100});
    parent->addAt(Sprite::create(square(kBlue)), {0, 20}, -1);
    Sprite* first = parent->addAt(Sprite::create(square(kRed)), {45, 20});
    parent->addAt(Sprite::create(square(kGreen)), {55, 20});
    // In the scene, blue covers x 60 to 100, the parent 80 to 120, red 105 to 145 and green 115 to
    // 155. At 130 red and green overlap, and green wins because it was added later.
    expectPixels({{70, 100, kBlue}, {90, 100, kWhite}, {110, 100, kRed}, {130, 100, kGreen}});

    first->setZ(1);
    expectPixels({{130, 100, kRed}});

    parent->setVisible(false);
    expectPixels({{70, 100, kBlack}, {130, 100, kBlack}});
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhereItCascades) {
    Sprite* parent = addSquare(kRed, {50, 50});
    // In the scene this is {150, 50}, clear of the parent, so its pixel shows the child's own
    // opacity and no blending with the parent.
    parent->addAt(Sprite::create(square(kGreen)), {120, 20});
    parent->setOpacity(128);
    expectPixels({{50, 50, {128, 0, 0}}, {150, 50, kGreen}});

    parent->setCascadesOpacity(true);
    expectPixels({{150, 50, {0, 128, 0}}});
}

TEST_F(Drawing, BlendsTintsAndGreys) {
    addSquare(kBlue, {50, 50});
    addSquare(kRed.withAlpha(128), {50, 50});
    addSquare(kWhite, {100, 50})->setTint(kOrange);
    addSquare(kRed, {150, 50})->setGrey(true);

    // Red at 128 of 255 leaves 127 of the blue below it. Grey weighs red by 0.299, and 0.299 of
    // 255 is 76.
    expectPixels({{50, 50, {128, 0, 127}}, {100, 50, kOrange}, {150, 50, {76, 76, 76}}});
}

TEST_F(Drawing, NestedClipsIntersectAndEndWithTheirNode) {
    Node* node = &scene();
    for (int depth = 0; depth < 2; ++depth) {
        // Each node is placed within the one before, so the clips cover 40 to 100 and 80 to 140,
        // and only 80 to 100 lies in both.
        node = node->addAt(make<Node>(), {40, 40});
        node->setSize({60, 60});
        node->setClipsChildren(true);
    }
    node->add(Sprite::create(square(kRed)))->setScale(10);
    addSquare(kGreen, {170, 170});

    EXPECT_EQ(areaOf(kRed), (Rect{{80, 80}, {20, 20}}));
    expectPixels({{170, 170, kGreen}});
}

TEST_F(Drawing, AStencilLetsThroughWhatLiesOverItsPixelsAboveTheThreshold) {
    auto* mask = scene().addAt(make<StencilNode>(), {100, 100});
    mask->setStencil(Sprite::create(frameOf(paint(40, [](int x, int y) {
        // The lower half is clear, the upper left has an alpha of about 0.5 and the upper right is
        // opaque. The left passes the initial threshold but not 0.9.
        return kWhite.withAlpha(y < 20 ? 0 : x < 20 ? 128 : 255);
    }))));
    // Twice as wide as the stencil, so that {130, 110} tests a place where there is content but no
    // stencil.
    mask->add(Sprite::create(square(kRed, 80)));
    expectPixels({{90, 110, kRed}, {110, 110, kRed}, {110, 90, kBlack}, {130, 110, kBlack}});

    mask->setAlphaThreshold(0.9F);
    expectPixels({{90, 110, kBlack}, {110, 110, kRed}});
}

TEST_F(Drawing, ANineSliceKeepsItsBorderAtAnySize) {
    const auto framed = paint(30, [](int x, int y) {
        return std::min({x, y, 29 - x, 29 - y}) < 5 ? kRed : kGreen;
    });
    Sprite* sprite = scene().addAt(Sprite::create(frameOf(framed)), {100, 100});
    sprite->setNineSlice();
    sprite->setSize({180, 100});
    // The sprite covers x 10 to 190 and y 50 to 150; a border that keeps its 5 pixels leaves 15 to
    // 185 and 55 to 145.
    EXPECT_EQ(areaOf(kGreen), (Rect{{15, 55}, {170, 90}}));

    // Two borders of 5 use up the whole width, and nothing is left for the middle.
    sprite->setSize({10, 100});
    EXPECT_EQ(areaOf(kRed), (Rect{{95, 50}, {10, 100}}));
}

TEST_F(Drawing, ProgressUncoversItsPictureWithoutSqueezingIt) {
    auto* bar =
        scene().addAt(ProgressTimer::create(frameOf(quarters()), ProgressTimer::Kind::Bar), {50, 100});
    auto* dial =
        scene().addAt(ProgressTimer::create(frameOf(quarters()), ProgressTimer::Kind::Radial), {150, 100});
    // A quarter of 40 pixels uncovers x 30 to 40. A squeezed picture would already be green at 38.
    bar->setPercent(25);
    // 37.5 percent is 135 degrees clockwise from the top: the green quarter and half of the white
    // one. {165, 95} lies at about 108 degrees and is shown, {155, 85} at about 162 and is not.
    dial->setPercent(37.5);
    expectPixels({{38, 110, kRed}, {42, 110, kBlack}});
    expectPixels({{160, 110, kGreen}, {165, 95, kWhite}, {155, 85, kBlack}, {140, 110, kBlack}});

    bar->setReversed(true);
    dial->setReversed(true);
    expectPixels({{62, 110, kGreen}, {58, 110, kBlack}});
    expectPixels({{140, 110, kRed}, {135, 95, kBlue}, {145, 85, kBlack}, {160, 110, kBlack}});
}

TEST_F(Drawing, SpritesOfOneSheetShareADrawCallUnlessSomethingLiesBetweenThem) {
    const auto red = square(kRed, 20);
    const auto green = square(kGreen, 20);
    for (int i = 0; i < 8; ++i) {
        // Red and green are added in turn but in separate rows, so they can be gathered into one
        // batch per colour without changing the picture.
        scene().addAt(Sprite::create(red), {20 * i, 50});
        scene().addAt(Sprite::create(green), {20 * i, 150});
    }
    EXPECT_EQ(stage.buildFrame().batches().size(), 2U);

    // This red one covers a green one, so it may not join the red batch if that is drawn before
    // the green.
    scene().addAt(Sprite::create(red), {40, 150});
    expectPixels({{40, 150, kRed}, {60, 150, kGreen}});
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenItDiffersFromTheLast) {
    Sprite* sprite = addSquare(kRed, {50, 50});
    const std::function<void()> changes[] = {
        [] {},
        [&] { sprite->setX(51); },
        [&] { sprite->setOpacity(200); },
        [&] { sprite->setGrey(true); },
        [&] { sprite->setFrame(square(kBlue)); },
        [&] {
            stage.setFrameSize({100, 100});
        },
        [&] { sprite->removeFromParent(); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        EXPECT_TRUE(stage.drawFrame());
        stage.step(kFrame);
        EXPECT_FALSE(stage.drawFrame());
    }
}

TEST_F(Drawing, OnlyTheSurroundingsOfEachChangeAreDrawnAgain) {
    const auto red = square(kRed, 10);
    std::vector<Sprite*> row;
    for (int x = 10; x < kSide; x += 20) {
        row.push_back(scene().addAt(Sprite::create(red), {x, 100}));
    }
    const DrawList before = stage.buildFrame();
    row.front()->setY(110);
    row.back()->setOpacity(100);

    // A moved sprite needs both its old place, y 95 to 105, and its new one, 105 to 115, joined
    // into one area. A faded one needs just its own.
    EXPECT_THAT(changedAreas(before, stage.buildFrame()),
                testing::UnorderedElementsAre(Rect{{5, 95}, {10, 20}}, Rect{{185, 95}, {10, 10}}));
}

TEST_F(Drawing, AWindowThatIsDrawnInPartsShowsTheWholeFrame) {
    const auto drawWindow = [this] {
        stage.drawFrame();
        std::vector<Color> window(std::size_t{kSide} * kSide);
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
        return window;
    };
    addSquare(kRed, {0, 0});
    // The first pixel read is the bottom left one, where a quarter of the square shows. Without
    // this check, two blank windows would also agree below.
    ASSERT_EQ(drawWindow().front(), kRed);

    const std::array frames{frameOf(quarters()), square(kRed.withAlpha(128)), square(kBlue, 15)};
    // The fixed seed makes a failing frame come back on the next run.
    std::mt19937 random(1);
    const auto upTo = [&](std::size_t limit) { return random() % limit; };
    // Thirds of a pixel put edges between pixels, where a redrawn area that is rounded too tightly
    // would leave traces.
    const auto anywhere = [&] { return Vec2{upTo(kSide * 3), upTo(kSide * 3)} / 3; };
    const auto add = [&](Node& parent, Vec2 place) {
        return parent.addAt(Sprite::create(frames.at(upTo(frames.size()))), place);
    };
    const std::function<void(Node&)> changes[] = {
        [&](Node& node) { node.setPosition(anywhere()); },
        [&](Node& node) { node.setRotation(static_cast<float>(upTo(360))); },
        [&](Node& node) { node.setZ(static_cast<int>(upTo(5))); },
        [&](Node& node) { node.setVisible(!node.isVisible()); },
        [&](Node& node) { node.setClipsChildren(upTo(2) == 0); },
    };
    std::vector<Node*> nodes(25);
    for (Node*& node : nodes) {
        node = add(scene(), anywhere());
        add(*node, {});
    }

    for (int frame = 0; frame < 150; ++frame) {
        for (std::size_t count = upTo(3) + 1; count > 0; --count) {
            changes[upTo(std::size(changes))](*nodes.at(upTo(nodes.size())));
        }
        const auto inParts = drawWindow();
        // Setting the size, even to the same value, has everything drawn anew, which gives the
        // window to compare with.
        stage.setFrameSize(stage.frameSize());
        const auto whole = drawWindow();
        for (std::size_t at = 0; at < whole.size(); ++at) {
            // Where a rasteriser starts decides how it rounds.
            if (inParts[at] != whole[at]) {
                ASSERT_THAT(inParts[at], looks(whole[at])) << "in frame " << frame;
            }
        }
    }
}

TEST_F(Drawing, ASheetIsCutAtItsScaleAndFramesOutsideItAreSkipped) {
    const auto entry = [](std::string_view name, int x, int width) {
        return fmt::format(
            "<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
            "<key>width</key><integer>{}</integer><key>height</key><integer>20</integer></dict>",
            name, x, width);
    };
    // The picture is 40 pixels wide. green covers x 20 to 40 and fits, beyond would end at 50, and
    // the end of huge exceeds a 32-bit int, so a sum that wrapped could seem to fit.
    const auto sheet = parsePlist(
        "<plist><dict><key>metadata</key><dict><key>scale</key><real>2</real></dict><key>frames</key><dict>" +
        entry("green", 20, 20) + entry("beyond", 30, 20) + entry("negative", 20, -5) +
        entry("huge", 2'000'000'000, 2'000'000'000) + "<key>mistyped</key><true/></dict></dict></plist>");
    FrameCache cache;
    cache.addFrames(sheet.value(), nullptr);
    cache.addFrames(Plist{}, Texture::create(quarters()));
    cache.addFrames(sheet.value(), Texture::create(quarters()));

    ASSERT_THAT(cache.frames(), testing::ElementsAre(testing::Key("green")));
    EXPECT_THAT(complaints, HasSubstr("beyond"));
    scene().addAt(Sprite::create(cache.frames().at("green")), {100, 100});
    // At a scale of 2, the 20 pixels of the frame are drawn 10 wide.
    EXPECT_EQ(areaOf(kGreen), (Rect{{95, 95}, {10, 10}}));
}

TEST_F(Drawing, PicturesLoadInTheOrderAskedAndBadOnesGiveNothing) {
    ASSERT_TRUE(quarters().savePng(home.configFolder() / "good.png"));
    home.provide("corrupt.png", "\x89PNG\r\n\x1a\n and then nothing");
    std::vector<Ref<Texture>> loaded;
    for (const char* file : {"corrupt.png", "good.png", "missing.png"}) {
        stage.textures().loadAsync(file, [&](Ref<Texture> texture) { loaded.push_back(std::move(texture)); });
    }
    while (stage.textures().isLoading()) {
        // Steps of no length let the loading finish without moving the stage's clock.
        stage.step(0);
    }

    ASSERT_EQ(loaded.size(), 3U);
    // Failed files still get their callback, with a null texture and in their turn, so callers can
    // count on one answer per request.
    EXPECT_FALSE(loaded[0] || loaded[2]);
    EXPECT_THAT(complaints, HasSubstr("missing.png"));
    EXPECT_FALSE(Sprite::fromFile("corrupt.png"));
    EXPECT_EQ(scene().addAt(Sprite::fromFile("good.png"), {100, 100})->frame()->texture(), loaded[1]);
    expectPixels({{90, 110, kRed}});

    const Weak<Texture> texture = loaded[1];
    loaded.clear();
    stage.replaceScene(make<Scene>());
    // The test's list and the old scene have let go by now, and the cache may not keep the texture
    // alive by itself.
    stage.step(0);
    EXPECT_FALSE(texture.get());
}

TEST_F(Drawing, APictureWithSpoiltPixelsIsReportedWhenFirstDrawnAndLeftClear) {
    const auto path = home.configFolder() / "spoilt.png";
    ASSERT_TRUE(quarters().savePng(path));
    std::string bytes(std::istreambuf_iterator<char>(std::ifstream(path).rdbuf()), {});
    // The bytes after the chunk's name begin its compressed pixels. The header before them stays
    // whole, so the size is still known. The temporary stream closes at the end of the statement,
    // before the file is loaded.
    std::ofstream(path) << bytes.replace(bytes.find("IDAT") + 4, 4, "junk");
    addSquare(kBlue, {100, 100});

    EXPECT_EQ(scene().addAt(Sprite::fromFile("spoilt.png"), {100, 100})->size(), Size(40, 40));
    expectPixels({{90, 110, kBlue}});
    EXPECT_THAT(complaints, HasSubstr("spoilt.png"));
}

}  // namespace
}  // namespace engine::test
