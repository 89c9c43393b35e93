/*
 * Feeds server answers, JSON and Base64 text to their readers and checks what is accepted, kept or
 * refused. Configuration answers are read into an existing GMServerConfig, so several tests look
 * at what an answer leaves untouched as well as at what it sets. The returned PackOffer carries
 * the values that belong to that one answer.
 */
#include <gmock/gmock.h>

#include "entry/JsonView.h"
#include "entry/loading/Configuration.h"
#include "entry/login/Base64.h"

namespace vedo {
namespace {

PackOffer readData(const std::string& data, GMServerConfig& config) {
    return readConfiguration(R"({"status":0,"data":)" + data + "}", config);
}

// 0.5 and 4294967296, which is 2 to the 32nd, would both turn into zero if cut down to a 32-bit
// integer, and must not pass for it.
TEST(Configuration, OnlyAWholeAnswerWithTheIntegerStatusZeroIsStored) {
    for (const char* body :
         {"", "[]", "<html>", R"({"data":{"locate":"VN"}})", R"({"status":"0","data":{"locate":"VN"}})",
          R"({"status":0.5,"data":{"locate":"VN"}})", R"({"status":4294967296,"data":{"locate":"VN"}})",
          R"({"status":0,"data":{"locate":"VN"}} x)", R"({"status":0,"data":"VN"})"}) {
        GMServerConfig config;
        EXPECT_FALSE(readConfiguration(body, config).pt) << body;
        EXPECT_EQ(config.locate, "") << body;
    }
}

// Three answers go into the same config. For `forceUpdate` 2 means on and -1 off, while a JSON
// false is mistyped and changes nothing. `useDeeplink` is not carried over: a mistyped one inside
// "config" reads as true, and an answer without "config" gives false.
TEST(Configuration, WhatIsMissingOrMistypedKeepsItsEarlierValue) {
    GMServerConfig config;
    EXPECT_EQ(readData(R"({"locate":"VN","version":{"forceUpdate":2,"pt":"0#0,1,1"},
        "config":{"useDeeplink":false,"hotline":"1900","services":{"id":"a","sa":"b"},"servers":[{"host":"h","tcpPort":1}]}})",
                       config)
                  .useDeeplink,
              false);

    EXPECT_EQ(readData(R"({"locate":7,"version":{"forceUpdate":false},
        "config":{"useDeeplink":"no","hotline":null,"services":{"id":"c"},"servers":{}}})",
                       config)
                  .useDeeplink,
              true);
    EXPECT_EQ(config.locate, "VN");
    EXPECT_TRUE(config.forceUpdate);
    EXPECT_EQ(config.hotline, "1900");
    EXPECT_EQ(config.idService, "c");
    EXPECT_EQ(config.saService, "b");
    EXPECT_EQ(config.topupTabs, "0,1,1");
    EXPECT_EQ(config.servers.size(), 1U);

    EXPECT_FALSE(readData(R"({"version":{"forceUpdate":-1}})", config).useDeeplink);
    EXPECT_FALSE(config.forceUpdate);
}

TEST(Configuration, ServersWithoutAnAddressAreDropped) {
    GMServerConfig config;
    config.servers = {{"old", 1, 9}};
    readData(R"({"config":{"servers":[{"host":"a","tcpPort":0,"id":1},{"tcpPort":7000},3,
        {"host":"b\u0000c","tcpPort":7001},{"host":"d","tcpPort":"7002"},{"host":"e","tcpPort":7003,"id":2}]}})",
             config);
    EXPECT_THAT(config.servers,
                testing::ElementsAre(testing::FieldsAre("b", 7001, 0), testing::FieldsAre("e", 7003, 2)));
}

// The text is split at '#'. "0#0,1,1" turns gift codes off and sets the tabs, and "1#" sets empty
// tabs, but one piece or three leave both defaults. The offer returns the text itself unchanged in
// each case.
TEST(Configuration, OnlyTwoPiecesSetTheGiftCodeAndTheTabs) {
    const std::tuple<std::string, bool, std::string> cases[] = {{"", true, "1,0,1"},
                                                                {"x", true, "1,0,1"},
                                                                {"0#0,1,1", false, "0,1,1"},
                                                                {"1#", true, ""},
                                                                {"0#1,1,1#x", true, "1,0,1"}};
    for (const auto& [pt, giftCode, tabs] : cases) {
        GMServerConfig config;
        EXPECT_EQ(readData(R"({"version":{"pt":")" + pt + R"("}})", config).pt, pt);
        EXPECT_EQ(config.giftCodeEnabled, giftCode) << pt;
        EXPECT_EQ(config.topupTabs, tabs) << pt;
    }
}

// The game server checks the signature of exactly these bytes.
TEST(JsonView, WritesMembersInTheirOrderAndHidesSecretsAtAnyDepth) {
    // 9007199254740993 is 2 to the 53rd plus one, which a double cannot hold, so the number must
    // not pass through one.
    const auto view =
        JsonView::parse(R"({ "z": 9007199254740993, "a": [{"token": {"x": 1}}, "Bá \"K\""], "token": "s" })");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->compact(), R"({"z":9007199254740993,"a":[{"token":{"x":1}},"Bá \"K\""],"token":"s"})");
    EXPECT_EQ(view->compact({"token"}), R"({"z":9007199254740993,"a":[{"token":""},"Bá \"K\""],"token":""})");
    // Nesting this deep has to be refused rather than followed down until the stack runs out.
    EXPECT_FALSE(JsonView::parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Base64, DecodesEveryPaddingAndRefusesOtherCharacters) {
    EXPECT_EQ(decodeBase64("Zg=="), "f");
    EXPECT_EQ(decodeBase64("Zm8="), "fo");
    EXPECT_EQ(decodeBase64("Zm9v\r\nYmFy"), "foobar");
    // The decoded bytes start with a NUL, so the expected string needs its length given.
    EXPECT_EQ(decodeBase64("AP/+"), std::string("\0\xFF\xFE", 3));
    EXPECT_EQ(decodeBase64("Zm9v*mFy"), std::nullopt);
}

}  // namespace
}  // namespace vedo
