/*
 * Opens the mailbox, news, help, ranking and transaction history from the lobby and checks them
 * against slow, failed, malformed and extreme answers. The Lists fixture arrives in the lobby
 * before each of its cases; the last two cases call the page bar and the title cutting directly. A
 * held answer lets later steps overtake it until releaseHeld(), and the number of requests shows
 * where a window makes do with what it already has.
 */
#include <fmt/format.h>

#include "ServicesJourney.h"
#include "engine/platform/System.h"
#include "services/Panels.h"
#include "services/lists/history/HistoriesItem.h"
#include "services/lists/history/HistoriesList.h"
#include "services/lists/rank/GMRankNode.h"

namespace vedo::test {
namespace {

constexpr auto kGiftMail = "Quà đầu xuân";
constexpr auto kInvitationMail = "Mời dự Hội Chắn Làng Ta";
constexpr auto kWelcomeMail = "Chào mừng bạn đến với làng Chắn";
constexpr auto kHistory = "fetch-user-transaction";
constexpr auto kLongTitle =
    "Thông báo về việc trao thưởng Hội Chắn đầu xuân cho những người thắng cuộc ở khắp các làng trên xóm "
    "dưới";

class Lists : public testing::Test {
protected:
    Lists() { arrive(player); }

    void deleteMail(const std::string& title) {
        player.tap(title);
        player.tap("pop_inbox_del.png");
        acknowledge(player, text("inbox_del_content"));
    }

    void openHistory() {
        press(player, "avatar");
        press(player, "pop_lichsu_1.png");
    }

    // The heading is a row of the same type, so the history has to be open: with no row at all the
    // unsigned subtraction would wrap around.
    std::size_t historyRows() const {
        return player.findAll<HistoriesUI::HistoriesItem>().size() - 1;  // Without the heading.
    }

    // Compares a button's complete texts with the caption, and taps nothing when no button has it.
    void turnPage(const std::string& caption) {
        for (auto* button : player.findAll<GMTabButton>()) {
            if (player.textsOf(*button) == std::vector{caption}) {
                player.tap(*button);
            }
        }
    }

    Player player;
};

TEST_F(Lists, AMailLowersTheUnreadCountOnceAndOnlyWhenTheServiceAgrees) {
    useMenu(player, "sl_email1.png");
    player.tap(kWelcomeMail);
    EXPECT_THAT(player.requests("readMessage"), IsEmpty());

    player.server().failNext("readMessage");
    player.tap(kGiftMail);
    EXPECT_TRUE(player.seesText("TETVUIVE"));
    EXPECT_FALSE(player.seesText("Mời bạn vào chiếu!"));
    EXPECT_EQ(myData().unreadInbox, 2);

    player.server().holdNext("readMessage");
    // The first tap sends the request and the others fall while it is unanswered, so they must not
    // send more. The two requests counted below are the failed one and this one, and the count
    // drops once, from 2 to 1.
    for (int taps = 0; taps < 4; ++taps) {
        player.tap(kGiftMail);
    }
    player.server().releaseHeld();
    player.settle();
    EXPECT_THAT(player.requests("readMessage"), SizeIs(2));
    EXPECT_EQ(player.server().account("demo01").unreadMail, 1);
    EXPECT_EQ(myData().unreadInbox, 1);
    EXPECT_TRUE(player.sees("1"));
}

TEST_F(Lists, EachDeleteRemovesItsOwnMailAndAFailedOneNone) {
    useMenu(player, "sl_email1.png");
    player.server().failNext("deleteMessage");
    deleteMail(kGiftMail);
    player.server().answerNext("deleteMessage", R"({"status":1})");
    deleteMail(kInvitationMail);
    EXPECT_TRUE(player.sees(text("inbox_del_error")));
    EXPECT_FALSE(player.sees(text("inbox_del_success")));

    player.server().holdNext("deleteMessage");
    // Holds the first delete while the second is answered at once, so the rows go in the opposite
    // order. A late answer has to find its own mail, not the position the row had when the request
    // was sent.
    deleteMail(kGiftMail);
    deleteMail(kInvitationMail);
    EXPECT_FALSE(player.sees(kInvitationMail));

    // The held answer takes the row away under a second box for the same mail.
    player.tap(kGiftMail);
    press(player, "pop_inbox_del.png");
    player.server().releaseHeld();
    player.settle();
    EXPECT_FALSE(player.sees(kGiftMail));
    EXPECT_TRUE(player.sees(text("inbox_del_success")));
    press(player, kOk);
    EXPECT_TRUE(player.sees(kWelcomeMail));
}

TEST_F(Lists, AMailsIdReachesTheServiceWhole) {
    // Besides the mail with special characters in its id, the list has a bare 7, which is no mail
    // and has to be passed over, and a mail without an id whose negative time is shown as an
    // invalid date.
    player.server().answerNext(
        "fetchInbox",
        itemsAnswer(fmt::format(R"({{"id":"a&b=#1","title":"{0}","sender":"Nguyễn Thị Phương Thảo",)"
                                R"("content":"{0}. {0}.","sendTime":1767225600000}},7,)"
                                R"({{"title":"Thư thiếu ngày","sendTime":-1}})",
                                kLongTitle)));
    useMenu(player, "sl_email1.png");
    EXPECT_TRUE(player.sees("Invalid Date."));
    player.tap(cutAfterWord(kLongTitle, 80));
    EXPECT_THAT(player.requests("readMessage"), ElementsAre(HasSubstr("\"a&b=#1\"")));
    player.screenshot("services-mailbox");
}

TEST_F(Lists, NewsShowsOneItemAtATimeAndFollowsItsLink) {
    press(player, "sl_tintuc1.png");
    EXPECT_FALSE(player.seesText("TETVUIVE"));
    player.tapAt({760, 520});
    EXPECT_THAT(engine::platform::takeOpenedUrls(), ElementsAre("https://example.org/vedo/news/tournament"));

    player.tap("Quà đầu xuân");
    EXPECT_TRUE(player.seesText("TETVUIVE"));
    // The same spot held a link in the item before; it must not outlive the change of item.
    player.tapAt({760, 520});
    EXPECT_THAT(engine::platform::takeOpenedUrls(), IsEmpty());

    press(player, kClose);
    // Reopening keeps the chosen item and uses the news already fetched, hence the single request.
    press(player, "sl_tintuc1.png");
    EXPECT_TRUE(player.seesText("TETVUIVE"));
    EXPECT_THAT(player.requests("getTopNews"), SizeIs(1));
}

TEST_F(Lists, NewsDropsUndatedItemsAndCutsLongTitles) {
    player.server().answerNext(
        "getTopNews",
        itemsAnswer(fmt::format(R"({{"title":"Tin cũ"}},{{"createdTime":1,"title":"{0}",)"
                                R"("content":"{0}.\n\n{0}."}},{{"createdTime":1,"title":"Hũ vàng"}})",
                                kLongTitle)));
    press(player, "sl_tintuc1.png");
    EXPECT_FALSE(player.sees("Tin cũ"));
    EXPECT_TRUE(player.sees("Thông báo về việc trao thưởng Hội ..."));
    player.screenshot("services-news");
}

TEST_F(Lists, HelpHasFourPages) {
    press(player, "sl_huongdan1.png");
    // Starts with the last topic, so the first round checks that the last page is hidden. After
    // that, exchange hands over the topic of the round before and stores the current one.
    std::string previous = "loikhichoi";
    for (const std::string topic : {"cachchoi", "cuocu", "tinhdiem", "loikhichoi"}) {
        if (topic != "cachchoi") {
            player.tap("pop_" + topic + "1.png");
        }
        EXPECT_TRUE(player.sees(helpText("help_" + topic)));
        EXPECT_FALSE(player.sees(helpText("help_" + std::exchange(previous, topic))));
        player.screenshot("services-help-" + topic);
    }
}

TEST_F(Lists, RankingListsTheRichestInEachCurrency) {
    // The arguments after the name are gold and chips. Each account leads one currency and has
    // none of the other, so a mix-up of the two lists would show.
    player.server().setBalances("demo02", 987'654'321'000'000, 0);
    player.server().setBalances("nogold", 0, 123'456'789'000);
    press(player, "sl_rank1.png");
    EXPECT_THAT(player.textsOf(*player.findAll<GMRankNodeBig>().at(0)),
                ElementsAre("Thi_Mau", "987.654.321.000.000"));
    const auto rows = player.findAll<GMRankNodeSmall>();
    // Three medals come first, so the small rows run from place 4 to 20.
    ASSERT_THAT(rows, SizeIs(17));
    EXPECT_EQ(player.textsOf(*rows.front()).front(), "4");
    player.screenshot("services-ranking");

    player.tap("data_xu1.png");
    EXPECT_THAT(player.textsOf(*player.findAll<GMRankNodeBig>().at(0)),
                ElementsAre("Thang_Bom", "123.456.789.000"));
    player.screenshot("services-ranking-chips");
}

TEST_F(Lists, ARankingOfTwoIsShown) {
    // The entry without a name is dropped, the long name is cut to 16 characters and a missing
    // value counts as 0. There is no list of chips, and its tab must still come to rest.
    player.server().answerNext("getTopUsers", R"({"data":{"gold":{"items":[{"username":"","value":9},
        {"username":"Nguyễn Thị Phương Thảo","value":1234567},{"username":"Teu"}]}}})");
    press(player, "sl_rank1.png");
    const auto medals = player.findAll<GMRankNodeBig>();
    EXPECT_THAT(player.textsOf(*medals.at(0)), ElementsAre("Nguyễn Thị Phươn", "1.234.567"));
    EXPECT_THAT(player.textsOf(*medals.at(1)), ElementsAre("Teu", "0"));
    player.tap("data_xu1.png");
    EXPECT_FALSE(isSpinning(player));
}

TEST_F(Lists, HistoryTurnsItsPages) {
    openHistory();
    const std::size_t firstPage = historyRows();
    EXPECT_EQ(firstPage, 15U);
    EXPECT_TRUE(player.sees("-24.000"));
    player.screenshot("services-history");

    player.server().failNext(kHistory);
    turnPage("2");
    EXPECT_FALSE(isSpinning(player));
    // A page that fails to load leaves the rows of the page before it in place.
    EXPECT_EQ(historyRows(), firstPage);
    turnPage(">>");
    EXPECT_TRUE(player.sees("Nạp thẻ cào 100.000"));

    // A slow answer does not replace the page that was picked after it.
    player.server().holdNext(kHistory);
    turnPage("<<");
    EXPECT_TRUE(isSpinning(player));
    turnPage("2");
    player.server().releaseHeld();
    player.settle();
    EXPECT_TRUE(player.sees("Nạp thẻ cào 100.000"));

    player.tap("Xu");
    EXPECT_TRUE(player.sees("Thắng ván Chắn ở bàn 25"));
    EXPECT_FALSE(player.sees("Nạp thẻ cào 100.000"));
    player.screenshot("services-history-chips");
}

TEST_F(Lists, HistoryWithstandsExtremeNumbers) {
    const std::string answer = fmt::format(
        R"({{"data":{{"count":2147483647,"items":[{{"createdTime":9223372036854775807,"description":"{}",)"
        R"("exchangeValue":-987654321000000,"closingValue":9223372036854775807}},{{}}]}}}})",
        kLongTitle);
    for (int requests = 0; requests < 3; ++requests) {
        player.server().answerNext(kHistory, answer);
    }
    openHistory();
    turnPage(">>");
    // With 15 rows to a page the last one starts at 143165576 * 15 = 2147483640, seven short of
    // the count. Adding a page to the count or to this offset would overflow a signed 32-bit
    // number.
    EXPECT_THAT(player.requests(kHistory).back(), HasSubstr("2147483640"));
    const auto rows = player.findAll<HistoriesUI::HistoriesItem>();
    // Row 0 is the heading. Row 1 grows with its long description, and row 2 comes from an item
    // without fields, which still gets a row.
    EXPECT_GT(rows.at(1)->size().height, rows.at(2)->size().height);
    player.screenshot("services-history-long");
}

TEST_F(Lists, AFailedListStopsItsSpinnerAndCanBeClosed) {
    const std::pair<const char*, std::function<void()>> lists[] = {
        {"fetchInbox", [this] { useMenu(player, "sl_email1.png"); }},
        {"getTopNews", [this] { press(player, "sl_tintuc1.png"); }},
        {"getTopUsers", [this] { press(player, "sl_rank1.png"); }},
        {kHistory, [this] { openHistory(); }},
    };
    for (const auto& [request, open] : lists) {
        SCOPED_TRACE(request);
        player.server().failNext(request);
        // Lines up a failure and a reply that is not JSON. At least one request is asked for, so
        // the case holds with or without a second try.
        player.server().answerNext(request, "<html>");
        open();
        EXPECT_THAT(player.requests(request), Not(IsEmpty()));
        EXPECT_FALSE(isSpinning(player));
        press(player, kClose);
    }
}

TEST(PageBar, OffersThePagesAroundTheCurrentOne) {
    using Bar = HistoriesList::PageBar;
    // The outer numbers are jumps to the first and last page, or -1 when the current page is
    // already there; pages count from 0. Between them the current page has its neighbours: page 3
    // of 0 to 6 gives 2, 3, 4, and page 6 gives 4, 5, 6.
    EXPECT_EQ(HistoriesList::pageBar(0, 0), (Bar{-1, 0, 1, 2, -1}));
    EXPECT_EQ(HistoriesList::pageBar(0, 6), (Bar{-1, 0, 1, 2, 6}));
    EXPECT_EQ(HistoriesList::pageBar(3, 6), (Bar{0, 2, 3, 4, 6}));
    EXPECT_EQ(HistoriesList::pageBar(6, 6), (Bar{0, 4, 5, 6, -1}));
    EXPECT_EQ(HistoriesList::pageBar(1, 1), (Bar{0, 1, 2, 3, -1}));
    EXPECT_EQ(HistoriesList::pageBar(2, 1), std::nullopt);
}

TEST(LongTitles, EndAfterAWholeWord) {
    EXPECT_EQ(cutAfterWord("one two", 7), "one two");
    // The limit falls inside the second word, which is still finished. With 4 it falls just before
    // that word, which is then left out.
    EXPECT_EQ(cutAfterWord("one two", 6), "one two ...");
    EXPECT_EQ(cutAfterWord("one two", 4), "one ...");
    EXPECT_EQ(cutAfterWord("unbroken", 4), "unbroken ...");
}

}  // namespace
}  // namespace vedo::test
