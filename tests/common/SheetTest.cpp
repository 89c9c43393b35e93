#include <fmt/format.h>

#include "common/GMImageManager.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Image.h"
#include "support/ServicesTest.h"

namespace vedo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sheets : public ServicesTest {
protected:
    /// A sheet whose frames are all `side` pixels square.
    void provideSheet(const std::string& name, int side, const std::vector<std::string>& frames) {
        std::string members;
        for (const auto& frame : frames) {
            members += fmt::format(
                "<key>{0}</key><dict><key>width</key><integer>{1}</integer>"
                "<key>height</key><integer>{1}</integer></dict>",
                frame, side);
        }
        home.provide(name + ".plist",
                     "<plist><dict><key>frames</key><dict>" + members + "</dict></dict></plist>");
        engine::Image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)}.savePng(home.configFolder() /
                                                                          (name + ".png"));
    }

    void startLoading(const std::string& name) {
        images.load_plist(
            name + ".plist", name, [this](auto&, auto& key) { reports.push_back("loaded " + key); },
            [this](auto&, auto& key) { reports.push_back("failed " + key); });
    }

    void finishLoading() {
        runUntil([&] { return !stage.textures().isLoading(); });
        settle();
    }

    GMImageManager& images = GMImageManager::getInstance();
    std::vector<std::string> reports;
};

TEST_F(Sheets, EarlierSheetsAreFoundUnderLaterKeysToo) {
    provideSheet("first", 2, {"card.png"});
    provideSheet("second", 4, {"button.png"});
    startLoading("first");
    startLoading("second");
    finishLoading();
    startLoading("first");
    finishLoading();
    EXPECT_THAT(reports, ElementsAre("loaded first", "loaded second"));

    EXPECT_EQ(images.sprite("second", "card.png")->size(), engine::Size(2, 2));
    EXPECT_EQ(images.sprite("second", "button.png")->size(), engine::Size(4, 4));
    EXPECT_EQ(images.sprite("first.png")->size(), engine::Size(8, 8));
    EXPECT_THAT(logged(), testing::Not(HasSubstr("ERROR")));
    EXPECT_FALSE(images.sprite("first", "button.png"));
    EXPECT_THAT(logged(), HasSubstr("ERROR SpriteFrame with resource [first::button.png] not created."));

    images.unload_plist("first");
    EXPECT_FALSE(images.hasFrame("first", "card.png"));
    EXPECT_FALSE(images.plistLoaded("first.plist"));
    EXPECT_TRUE(images.hasFrame("second", "card.png"));
}

TEST_F(Sheets, AMissingOrBrokenFileIsReportedAsFailed) {
    home.provide("garbled.plist", "<plist><dict>");
    provideSheet("blank", 2, {"a.png"});
    home.provide("blank.png", "no picture");
    for (const char* name : {"absent", "garbled", "blank"}) {
        startLoading(name);
    }
    EXPECT_TRUE(reports.empty());
    finishLoading();
    EXPECT_THAT(reports, ElementsAre("failed absent", "failed garbled", "failed blank"));
    EXPECT_FALSE(images.plistLoaded("blank.plist"));
}

TEST_F(Sheets, AnAnimationShowsItsNumberedFramesInTurn) {
    provideSheet("fire", 2, {"f09.png", "f10.png"});
    startLoading("fire");
    finishLoading();
    auto* sprite = screen->add(engine::Sprite::create());
    sprite->run(images.animationFrame2("fire", "f", 9, 10, 2, false));
    for (const char* name : {"f09.png", "f10.png"}) {
        stage.step(0.3F);
        stage.step(0.4F);
        EXPECT_EQ(sprite->frame()->name(), name);
    }
}

}  // namespace
}  // namespace vedo::test
