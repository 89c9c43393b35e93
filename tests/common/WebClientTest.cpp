#include "WebTest.h"
#include "common/GMDocsdk.h"
#include "engine/io/Files.h"

namespace vedo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto kExpired = R"({"status": 500})";
constexpr auto kRefreshed = R"({"status": 0, "data": {"accessToken": "new-secret"}})";
constexpr auto kRefreshRequest = "GET /id?command=refreshToken&refreshToken=secret%2B%26";

class WebClient : public WebTest {
protected:
    WebClient() {
        myData().accessToken = "old-secret";
        myData().refreshToken = "secret+&";
    }

    GMCommon::WebCallback collect() {
        return [this](const GMValueMap& answer) { answers.push_back(answer); };
    }

    void get() {
        GMCommon::API_HttpGET(url("/sa?command=news&otp=secret"), myData().accessToken, collect(), nullptr);
    }

    static GMValueMap status(std::int64_t code) { return {{"status", code}}; }

    std::vector<GMValueMap> answers;
};

TEST_F(WebClient, AnExpiredTokenIsRefreshedAndTheRequestRepeated) {
    script({kExpired, kRefreshed, R"({"status": 3})"});
    get();
    EXPECT_THAT(requests(), ElementsAre("GET /sa?command=news&otp=secret | old-secret", kRefreshRequest,
                                        "GET /sa?command=news&otp=secret | new-secret"));
    EXPECT_THAT(answers, ElementsAre(status(3)));
    EXPECT_EQ(myData().accessToken, "new-secret");
    EXPECT_THAT(logged(), HasSubstr("/sa?command=news\n"));
    EXPECT_THAT(logged(), Not(HasSubstr("secret")));
}

TEST_F(WebClient, APostIsRepeatedWithItsBodyAndOnlyOnce) {
    script({kExpired, kRefreshed, kExpired, kRefreshed});
    GMCommon::API_HttpPOST(url("/res"), "old-secret", nullptr, collect(), "{}");
    EXPECT_THAT(requests(), ElementsAre("POST /res | old-secret | application/json | {}", kRefreshRequest,
                                        "POST /res | new-secret | application/json | {}"));
    EXPECT_THAT(answers, ElementsAre(status(500)));
}

TEST_F(WebClient, AUselessRefreshKeepsTheTokenAndGivesTheEmptyMap) {
    const std::deque<std::string> scripts[] = {
        {kExpired},
        {kExpired, "<html>"},
        {kExpired, R"({"status": 1, "data": {"accessToken": "x"}})"},
        {kExpired, R"({"status": 0, "data": "x"})"},
        {kExpired, R"({"status": 0, "data": {"accessToken": ""}})"},
    };
    for (const auto& answersInTurn : scripts) {
        SCOPED_TRACE(answersInTurn.back());
        answers.clear();
        script(answersInTurn);
        get();
        EXPECT_THAT(requests(), SizeIs(2));
        EXPECT_THAT(answers, ElementsAre(IsEmpty()));
        EXPECT_EQ(myData().accessToken, "old-secret");
    }
}

TEST_F(WebClient, ARequestIsNeverRepeatedInTheNextPlayersName) {
    myData().accountId = 1;
    script({kExpired, kRefreshed, R"({"status": 0})"});
    get();
    myData().accountId = 2;
    EXPECT_THAT(requests(), SizeIs(1));
    EXPECT_THAT(answers, ElementsAre(IsEmpty()));
    EXPECT_EQ(myData().accessToken, "old-secret");
}

TEST_F(WebClient, FailuresAreToldApartAndNoTokenMeansNoHeader) {
    script({"not json"});
    GMCommon::API_HttpPOST(url("/res"), "", nullptr, collect(), "{}");
    EXPECT_THAT(requests(), ElementsAre("POST /res | {}"));
    get();
    settle();
    EXPECT_THAT(answers, ElementsAre(GMValueMap{{"status", 999}}, IsEmpty()));
}

TEST_F(WebClient, TheNodeLivesUntilTheAnswerAndNoLonger) {
    script({kExpired, kRefreshed, "{}", kExpired});
    auto popup = engine::make<engine::Node>();
    const engine::Weak<engine::Node> watched = popup;
    bool aliveInCallback = false;
    GMCommon::API_HttpGET(
        url("/"), "t", [&](const Fields&) { aliveInCallback = watched.get() != nullptr; }, popup.get());
    popup = nullptr;
    settle();
    EXPECT_TRUE(aliveInCallback);
    EXPECT_FALSE(watched.get());

    GMCommon::API_HttpGET(url("/"), "t", nullptr, nullptr);
    EXPECT_THAT(requests(), SizeIs(4));
}

TEST_F(WebClient, AFileIsDownloadedOnceAndOnlyIntoTheWritableFolder) {
    auto& downloads = GMDocsdk::getInstance();
    std::vector<std::string> results;
    downloads.setResultCallback(
        [&](const std::string& name, const std::string&) { results.push_back(name); });
    script({"bytes"});
    for (const char* name : {"a.png", "a.png", "../../b.png", "refused.png"}) {
        downloads.downloadFile(url("/file"), "icons/", name);
        settle();
    }
    EXPECT_THAT(results, ElementsAre("a.png", "a.png", "", ""));
    EXPECT_THAT(requests(), SizeIs(2));
    EXPECT_EQ(engine::files::read(home.dataFolder() / "icons/a.png"), "bytes");
}

}  // namespace
}  // namespace vedo::test
