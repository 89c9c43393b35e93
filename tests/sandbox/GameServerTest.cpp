/*
 * Plays against the game server over client links and checks logins, malformed frames, time
 * limits, the lobby and repeatable games. Every test builds its own Sandbox, so accounts and
 * tables do not carry over. Clients send requests and read the answers, while controls() and
 * traffic() show the server's side of the same events. Game time is moved by advance, so half a
 * minute of waiting costs no real half minute.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "WireClient.h"
#include "sandbox/base/Random.h"

namespace sandbox {
namespace {

TEST(GameServer, ALoginNeedsTheSignatureOfItsOwnInfo) {
    Sandbox box;
    const Value mine = webLogin(box, "demo01");
    const Value theirs = webLogin(box, "demo02");
    // The first attempt pairs demo02's info with demo01's signature, the second uses demo01's
    // matching pair under demo02's name, and the third sends info that is not complete JSON.
    const struct {
        std::string userName, info, signature;
    } forgeries[] = {{"demo02", toJson(theirs["info"]), mine["signature"].text()},
                     {"demo02", toJson(mine["info"]), mine["signature"].text()},
                     {"demo01", "{", ""}};
    for (const auto& forgery : forgeries) {
        // Given no account name, the client connects without logging in, which leaves the login to
        // the next line.
        WireClient client(box, 1);
        client.sendLogin(forgery.userName, forgery.info, forgery.signature);
        client.readToEnd();
        EXPECT_EQ(toJson(client.lastAnswer(type::kLogin).at(0)), "false");
    }
    // Two of the attempts named demo02, and neither may leave that account on a server.
    EXPECT_EQ(box.controls().account("demo02").serverId, 0);
}

TEST(GameServer, ASecondLoginKicksTheFirst) {
    Sandbox box;
    // The order matters: demo01 logs in on server 1 and then on server 2, so the kick has to reach
    // across servers.
    WireClient first(box, "demo01", 1), second(box, "demo01", 2);
    first.readToEnd();
    EXPECT_EQ(toJson(first.lastAnswer(type::kLogout)), "[true,4]");

    const Traffic traffic = box.traffic();
    ASSERT_EQ(traffic.openLinks.size(), 1U);
    // This count includes the link that has since been closed.
    EXPECT_EQ(traffic.linksAccepted, 2U);
    EXPECT_EQ(traffic.openLinks[0].serverId, 2);
    EXPECT_EQ(traffic.openLinks[0].framesHandled, second.framesSent());
    EXPECT_EQ(traffic.openLinks[0].framesSent, second.framesReceived());
}

TEST(GameServer, MalformedFramesCloseTheLink) {
    Sandbox box;
    // In order: an empty payload, an array header that claims 4294967295 items and has none, 5000
    // arrays nested in one another, a map with an integer key, and two well-formed lists, one with
    // "Elsewhere" as its second item and one that begins with 99.
    for (const std::string& payload :
         {std::string(), std::string("\xdd\xff\xff\xff\xff"), std::string(5000, '\x91'),
          std::string("\x81\x01\x02"), toMsgPack(List{7, "Elsewhere", 1, 1}),
          toMsgPack(List{99, kZoneName})}) {
        // The previous payload cost the account its link, so each one needs a new login.
        WireClient client(box, "demo01");
        client.sendPayload(payload);
        EXPECT_FALSE(client.catchUp());
    }
    WireClient boaster(box, 1), stranger(box, 1);
    // Sent without framing, these four bytes are themselves a length, 2147483647. The link must
    // close on the length alone, because no payload follows.
    boaster.sendRaw("\x7f\xff\xff\xff");
    boaster.readToEnd();
    EXPECT_FALSE(stranger.catchUp()) << "not even a ping before the login";
}

TEST(GameServer, ALinkWithoutALoginIsClosedAfterThirtySeconds) {
    Sandbox box;
    // The servers accept on threads of their own, and the time to log in runs from then.
    const auto awaitAccepted = [&](std::uint64_t count) {
        while (box.traffic().linksAccepted < count) {
            std::this_thread::sleep_for(1ms);
        }
    };
    WireClient player(box, "demo01");
    WireClient early(box, 1), late(box, 2);
    // Counts player, early and late. Advancing before they are accepted would start their time
    // limit too late.
    awaitAccepted(3);
    box.advance(29s);
    // Connected at 29 seconds, so it is one second old when early reaches its limit of 30.
    WireClient latest(box, 1);
    awaitAccepted(4);
    const Value pass = webLogin(box, "demo02");
    late.sendLogin("demo02", toJson(pass["info"]), pass["signature"].text());
    EXPECT_TRUE(late.catchUp());
    EXPECT_FALSE(early.isClosed());

    box.advance(1s);
    early.readToEnd();
    EXPECT_TRUE(player.catchUp());
    EXPECT_TRUE(late.catchUp());
    EXPECT_FALSE(latest.isClosed());
    // These are player and late, which are logged in, and latest, which still has time left.
    EXPECT_EQ(box.traffic().openLinks.size(), 3U);
}

TEST(GameServer, TheLobbyListsRoomsOfBothServersAndMindsTheBalance) {
    Sandbox box;
    WireClient viewer(box, "demo01"), poor(box, "nogold");
    viewer.toPlugin(cmd::kEnterZone, {{"aid", 1}, {"grI", 2}, {"b", 5000}});
    const Value list = viewer.last(cmd::kEnterZone);
    EXPECT_EQ(list["dfB"].integer(), 5000);
    // Different sid values in the first two entries show that the list is not limited to one
    // server.
    EXPECT_NE(list["rs"].at(0)["sid"].integer(), list["rs"].at(1)["sid"].integer());

    const int room = *list["rs"].at(0)["rid"].asInt();
    poor.join(room);
    EXPECT_FALSE(poor.lastAnswer(type::kJoin).at(0).flag());
    poor.toPlugin(cmd::kQuickPlay, {{"aid", 1}});
    poor.toPlugin(cmd::kCreateTable, {{"aid", 1}, {"b", 100}, {"Mu", 4}});
    viewer.toPlugin(cmd::kCreateTable, {{"aid", 1}, {"b", -5}, {"Mu", 4}});
    EXPECT_NE(poor.last(cmd::kQuickPlay)["mgs"].text(), "");
    EXPECT_NE(poor.last(cmd::kCreateTable)["mgs"].text(), "");
    EXPECT_NE(viewer.last(cmd::kCreateTable)["mgs"].text(), "");

    WireClient player(box, "demo02");
    player.join(room);
    // The viewer has not joined this room, so the new count has to reach it in the lobby.
    EXPECT_EQ(viewer.last(cmd::kHeadCount)["uC"].integer(), 4);
}

TEST(GameServer, ASeedFixesTheGameWhateverTheWebIsAsked) {
    const auto play = [](std::uint64_t seed, int captchas) {
        Options options;
        options.seed = seed;
        Sandbox box(options);
        for (int count = 0; count < captchas; ++count) {
            // If web requests drew from the same random sequence as the game, these would change
            // the discards compared below.
            fetch(box, "/id?command=getCaptcha");
        }
        WireClient client(box, "demo01");
        client.toPlugin(cmd::kQuickPlay, {{"aid", 2}});
        client.join(*client.last(cmd::kQuickPlay)["ri"]["rid"].asInt());
        client.toTable(cmd::kReady);
        box.advance(2min);
        return toJson(client.events(cmd::kDiscard));
    };
    EXPECT_EQ(play(7, 0), play(7, 2));
    // Also shows that the equality above means something: two empty lists of discards would be
    // equal for any pair of seeds.
    EXPECT_NE(play(7, 0), play(8, 0));
}

/// Well-formed requests in no sensible order, with links dropping: nothing may crash or overdraw.
TEST(GameServer, SurvivesPeopleWhoDoAnything) {
    Sandbox box;
    Controls controls = box.controls();
    // Built from constants, so the same actions are drawn on each run.
    Random random(1, "");
    const std::string names[] = {"demo01", "demo02", "nophone"};
    // 5 fills four of the twenty places, so it is drawn four times as often as any other command.
    const int tableCommands[] = {-1,   3,    5,    5,    5,    5,    102,  5001, 5003, 5005,
                                 5007, 5010, 5011, 5012, 5013, 5014, 5016, 5017, 5018, 5019};
    std::optional<WireClient> clients[3];
    for (int step = 0; step < 6'000; ++step) {
        const std::size_t who = random.index(3);
        const int action = random.between(0, 99);
        if (!clients[who] || action == 0) {
            // Destroys the old client, if there is one, before the new one logs in.
            clients[who].emplace(box, names[who]);
        }
        WireClient& client = *clients[who];
        // Taken from the server, since a new client knows nothing of the room its account is still
        // in.
        client.room = controls.account(names[who]).roomId;
        const auto table = controls.tableOf(names[who]);
        const Value summons = client.last(cmd::kTournamentStart)["tournamentInfo"];
        // Out of 100 draws, 1, 2 and 3 cut the link, leave or register; 0 and 4 to 11 join a room;
        // 12 to 39 play the suggested move. Without a suggestion those fall through to the random
        // table command, which also has 40 to 69. The rest let time pass.
        if (action == 1) {
            controls.cutLink(names[who]);
            // Leaves the place empty, so the next turn of this account logs in again.
            clients[who].reset();
        } else if (action == 2) {
            client.request(type::kLeave, {client.room});
        } else if (action == 3) {
            client.toPlugin(cmd::kRegister, {{"tId", fmt::format("t{}", random.between(1, 9))}},
                            "chanTournament");
        } else if (action < 12) {
            // Without a summons, even draws go to room 3 and odd ones to room 5.
            client.join(summons["roomId"].asInt().value_or(action % 2 == 0 ? 3 : 5));
            client.forget();
        } else if (action < 40 && table && table->member(names[who]).suggestion) {
            client.play(*table->member(names[who]).suggestion);
        } else if (action < 70) {
            // Reaches one step past both ends of -1 to 23, the card numbers used in Hands.h, so
            // impossible cards are sent too. For -2 the remainders below are negative as well.
            const int number = random.between(-2, 24);
            client.toTable(tableCommands[random.index(std::size(tableCommands))],
                           {{"dCS", number},
                            {"cOH", number},
                            {"iFL", number > 5},
                            {"igC", number > 5},
                            {"lC", List{number}},
                            {"gM", number % 3},
                            {"gSd", 2},
                            {"cKM", number % 3},
                            {"uid", controls.account("demo02").uid}});
        } else {
            box.advance(random.between(0s, 12s));
        }
        ASSERT_GE(controls.account(names[who]).gold, 0);
    }
    // Without this the test could pass even if hardly a hand had been played.
    EXPECT_GT(controls.table(3)->handsPlayed, 3);
}

}  // namespace
}  // namespace sandbox
