/*
 * Checks which addresses are handed to the desktop's opener and how the locale becomes a language
 * code, with a script standing in for `xdg-open`.
 */
#include "ServiceTest.h"
#include "engine/io/Files.h"
#include "engine/platform/System.h"

namespace engine::test {
namespace {

using SystemTest = ServiceTest;

TEST_F(SystemTest, OnlyWebAddressesReachTheBrowserAndNoShellSeesThem) {
    // PATH will hold only this folder, hence the full path of mv. Renaming the finished file means
    // that `opened` never appears half written.
    home.provide(
        "xdg-open",
        "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$HOME/part\"; /bin/mv \"$HOME/part\" \"$HOME/opened\"\n");
    std::filesystem::permissions(home.configFolder() / "xdg-open", std::filesystem::perms::owner_all);
    home.setVariable("PATH", home.configFolder());
    for (const char* url : {"", "file:///etc/passwd", "--help", "/usr/bin/env", "http://a\nb"}) {
        EXPECT_FALSE(platform::openUrl(url)) << url;
    }

    const std::string url = "https://example.invalid/?a=1&b=$(id) 'c'";
    ASSERT_TRUE(platform::openUrl(url));
    runUntil([this] { return files::exists(home.root() / "opened"); });
    EXPECT_EQ(files::read(home.root() / "opened"), url + '\n');

    // From here on addresses are recorded instead of opened, so the list holds just this one.
    platform::runHeadless();
    EXPECT_TRUE(platform::openUrl(url));
    EXPECT_THAT(platform::takeOpenedUrls(), testing::ElementsAre(url));
}

TEST_F(SystemTest, TheLanguageComesFromTheLocale) {
    for (const auto& [locale, code] : {std::pair{"vi_VN.UTF-8", "vi"}, {"C.UTF-8", "en"}, {"fr", "fr"}}) {
        home.setVariable("LC_ALL", locale);
        EXPECT_EQ(platform::languageCode(), code);
    }
}

}  // namespace
}  // namespace engine::test
