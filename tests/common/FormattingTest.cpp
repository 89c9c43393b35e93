#include <cstdlib>
#include <limits>
#include <set>

#include "common/GMCommon.h"
#include "common/GMDocsdk.h"
#include "common/Query.h"
#include "support/ServicesTest.h"

namespace vedo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Texts = ServicesTest;

TEST(Formatting, Money) {
    const struct {
        std::int64_t amount;
        const char* dotted;
        const char* compact;
    } cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1.000", "1K"},
        {1005, "1.005", "1.0K"},
        {1050, "1.050", "1.05K"},
        {1200, "1.200", "1.2K"},
        {999'999, "999.999", "999.99K"},
        {-1'234'567, "-1.234.567", "-1.23M"},
        {2'000'000'000, "2.000.000.000", "2B"},
        {7'100'000'000'000, "7.100.000.000.000", "7.1T"},
        {1'000'000'000'000'000, "1.000.000.000.000.000", "1Q"},
        {2'000'000'000'000'000'000, "2.000.000.000.000.000.000", "2KQ"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808", "-9.22KQ"},
    };
    for (const auto& [amount, dotted, compact] : cases) {
        EXPECT_EQ(GMCommon::addDot(amount), dotted);
        EXPECT_EQ(GMCommon::convertMoney(amount), compact);
        EXPECT_EQ(GMCommon::convertSmartMoney(amount), (amount < 0 ? "" : "+") + std::string(compact));
    }
}

TEST(Formatting, SplittingReplacingAndCutting) {
    EXPECT_THAT(GMCommon::splitString("a, , b, ", ", "), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(GMCommon::splitString("", ","), ElementsAre(""));
    EXPECT_THAT(GMCommon::splitString("ab", ""), ElementsAre("ab"));
    EXPECT_EQ(fillMark("# và #", "#1"), "#1 và #1");
    EXPECT_EQ(fillMarks("#2 mời #1 #3 #", {"bạn", "An#1"}), "An#1 mời bạn #3 #");

    EXPECT_EQ(GMCommon::cutString("Chắn", 4), "Ch");
    EXPECT_EQ(GMCommon::cutString("Chắn", 5), "Chắ");
    EXPECT_EQ(GMCommon::cutString("Chắn", 99), "Chắn");

    std::string name = "AZ@[Đ";
    GMCommon::toLower(name);
    EXPECT_EQ(name, "az@[Đ");
    EXPECT_TRUE(GMCommon::IsSpecialCharacter("tý"));
    EXPECT_FALSE(GMCommon::IsSpecialCharacter("Ty_0.9"));
}

TEST(Formatting, RandomCoversBothEndsOfAnyRange) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(GMCommon::random(-1, 1));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(GMCommon::random(5, 4), 5);
    EXPECT_NE(GMCommon::random(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::min());
}

TEST(Formatting, QueriesAreEncodedAndRedacted) {
    const std::string url = Query("http://host/id", "login").add("password", "a&b=c ý~").add("n", -5);
    EXPECT_EQ(url, "http://host/id?command=login&password=a%26b%3Dc%20%C3%BD~&n=-5");
    EXPECT_EQ(redactUrl(url), "http://host/id?command=login");
    EXPECT_EQ(redactUrl("http://host/res?token=1&command=x"), "http://host/res");
    EXPECT_EQ(redactUrl("http://host/res"), "http://host/res");
}

TEST_F(Texts, DatesAreLocalAndTheClockIsTheStages) {
    home.setVariable("TZ", "ICT-7");
    tzset();
    EXPECT_EQ(GMCommon::GetDateByMillisecs(1'700'000'000'999), "05h:13:20-15/11/23");
    EXPECT_EQ(GMCommon::GetDateByMillisecs(-1), "Invalid Date.");

    auto& common = GMCommon::getInstance();
    stage.step(5);
    EXPECT_FALSE(common.ennableReconnect());
    stage.step(2);
    EXPECT_TRUE(common.ennableReconnect());
    EXPECT_EQ(common.getDeltaTimeLastSaveMillisecs(), 0);
}

TEST_F(Texts, OnlyAKeyThatShouldExistIsAnError) {
    provideTable("res_config/string_vi.xml", {{"error_1", "Sai"}, {"error_999", "Lỗi"}});
    provideTable("res_config/string_help.xml", {{"rules", "Luật"}});
    EXPECT_EQ(serverConfig().versionCode, 7);
    EXPECT_EQ(helpText("rules"), "Luật");
    EXPECT_EQ(textOr("error_1", "error_999"), "Sai");
    EXPECT_EQ(textOr("error_2", "error_999"), "Lỗi");
    EXPECT_EQ(packText("cash"), "");
    EXPECT_THAT(logged(), Not(HasSubstr("ERROR")));

    provideTable("zudeviz.plist", {{"cash", "Đổi"}});
    EXPECT_EQ(packText("cash"), "Đổi");
    EXPECT_EQ(text("absent"), "");
    EXPECT_THAT(logged(), HasSubstr("ERROR No text under the key [absent]"));
}

TEST_F(Texts, StorePacksAreWordedByMode) {
    auto& mode = GMDocsdk::getInstance();
    EXPECT_EQ(mode.getDecsIAP(1100), "330.000 Xu");
    mode.setGameDataSuccess(true);
    EXPECT_EQ(mode.getDecsIAP(55), "5 Quan");
}

}  // namespace
}  // namespace vedo::test
