#pragma once

#include "desktop/StandIns.h"
#include "support/EntrySteps.h"
#include "support/Journey.h"
#include "ui/widgets/notices/GMToast.h"

namespace vedo::test {

/// A player in the village, from where every window of the wallet is reached.
class WalletJourney : public Journey {
protected:
    static constexpr auto kTopUpButton = "sl_kap1.png";
    static constexpr auto kRefusal = R"({"status":7,"data":{"message":"Không được"}})";

    explicit WalletJourney(sandbox::Switches switches = {}) : Journey(withSwitches(std::move(switches))) {}

    void arrive(const std::string& userName = "demo01") {
        player.open<GMLoginScene>();
        GMSelectGame::mSmartRequireActive = false;
        submitLogin(player, userName);
        player.waitForScene<GMSelectGame>();
    }

    void waitOutToast() { player.advance(3); }

    /// The balance is the server's, and the header bar shows it.
    void expectGold(std::int64_t gold) {
        EXPECT_EQ(player.server().account(myData().userName).gold, gold);
        EXPECT_EQ(myData().gold, gold);
        player.waitForText(GMCommon::addDot(gold), 3);
    }

    /// Has `send` answered by a failure, by nonsense, without a status and by a refusal. None may pass for a
    /// success, be sent again or leave the spinner up.
    void expectFailuresChangeNothing(const std::string& command, const std::function<void()>& send,
                                     const std::string& successText) {
        for (const std::string body :
             {"", "<html>", R"({"data":{"amount":5,"gold":5}})", R"({"status":1})", kRefusal}) {
            SCOPED_TRACE(body);
            const auto sent = player.requests(command).size();
            const auto balanceRequests = player.requests("310").size();
            body.empty() ? player.server().failNext(command) : player.server().answerNext(command, body);
            send();
            EXPECT_THAT(player.requests(command), SizeIs(sent + 1));
            EXPECT_THAT(player.requests("310"), SizeIs(balanceRequests));
            EXPECT_FALSE(player.seesText(successText));
            EXPECT_EQ(player.sees("Không được"), body == kRefusal);
            for (const auto* toast : player.findAll<GMToast>()) {
                EXPECT_THAT(player.textsOf(*toast), ElementsAre(Not("")));
            }
            EXPECT_TRUE(player.canTap(kClose) || player.canTap(kCancel));
            waitOutToast();
        }
    }

    /// Holds the answer to `send` back until another scene has taken the place of this one.
    void answerAfterTheSceneHasGone(const std::string& command, const std::function<void()>& send) {
        const engine::Weak<GMBaseScene> asker = &player.scene();
        player.server().holdNext(command);
        send();
        player.open<GMSelectGame>();
        player.server().releaseHeld();
        player.advance(0.5);
        EXPECT_EQ(asker.get(), nullptr);
    }
};

}  // namespace vedo::test
