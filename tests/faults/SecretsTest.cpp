/*
 * Plants secrets in the log and the settings and expects the checks made as a Player is destroyed
 * to report each of them.
 */
#include <gtest/gtest-spi.h>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "support/EntrySteps.h"

namespace vedo::test {
namespace {

// Every journey relies on this check, which would pass just as quietly if it had gone blind.
TEST(Secrets, APlayerThatLeavesFindsEachOneInTheLogAndTheHome) {
    std::optional<Player> player(std::in_place);
    player->logIn();
    player->open<GMSelectGame>();
    player->tap("data_gc2.png");
    player->type("giftCode", "20260101");

    const GM_ME_Data& me = myData();
    const std::vector<std::string> secrets{me.password,     me.accessToken, me.refreshToken, me.signature,
                                           "sandbox-store", "20260101",     "orderId"};
    for (const std::string& secret : secrets) {
        engine::log::debug("slip: {}", secret);
    }
    engine::settings::setString("slip", me.password);
    engine::settings::flush();

    // The fake reporter collects the failures instead of failing this test. Its scope must close
    // before the EXPECT_EQ, whose own failure would otherwise be collected too.
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        player.reset();
    }
    // Seven secrets in the log and the password in the settings make 8.
    EXPECT_EQ(failures.size(), std::ssize(secrets) + 1);
}

}  // namespace
}  // namespace vedo::test
