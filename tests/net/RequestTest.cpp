/*
 * Compares what the game sends with the expected bytes, written as hex words with quoted strings.
 * Each request goes through GMSendData and the live connection to a loopback peer, which reads it
 * back as one frame. Some fields come from the arguments and others from myData(), so the profile
 * is filled in before the connect that sends the login.
 */
#include <fmt/format.h>

#include "LinkTest.h"
#include "common/GMCommon.h"
#include "net/FixedDeal.h"
#include "net/GMSendData.h"

namespace vedo::test {
namespace {

using Requests = LinkTest;

// Nothing is put between the copies. A negative count would turn into a huge size in the cast, so
// times must be 0 or more.
std::string repeated(const std::string& text, int times) {
    return fmt::to_string(fmt::join(std::vector(static_cast<std::size_t>(times), text), ""));
}

TEST_F(Requests, EveryRequestIsPackedByteForByte) {
    GM_ME_Data& me = myData();
    // Several values are picked for their size on the wire. A name of 32 characters is one too
    // long for the short string header and needs d920; 70000 takes four bytes after ce, and 200
    // one after cc.
    me.userName = std::string(32, 'u');
    me.password = "secret";
    me.signature = "sig";
    me.displayName = "Tý";
    me.tournamentId = "cup";
    me.tournamentRoomId = 70000;
    me.room.roomId = 200;
    const Peer peer = connect();
    EXPECT_EQ(loginRequest, bytes("95 01 'Vorkl d920" + repeated("75", 32) +
                                  " 'secret 83 'signature 'sig 'info a0 'pid 02"));

    auto& send = GMSendData::getInstance();
    // The first three address the lobby, tournament and jackpot channels by name. The last
    // addresses a table by number, 0c being the room 12 passed in the calls below.
    const std::string lobby = "94 06 'Vorkl 'channelPlugin ";
    const std::string tournament = "94 06 'Vorkl 'chanTournament ";
    const std::string jackpot = "94 06 'Vorkl 'chanJar ";
    const std::string table = "94 05 'Vorkl 0c ";
    // Keys are compared in the order they are written, so reordering a map's entries breaks a row
    // even if its content is the same. The flag in enterZone and createRoom becomes 'aid 01 for
    // true and 02 for false, and a stake of -1 leaves 'b out.
    const std::pair<std::function<void()>, std::string> catalogue[] = {
        {[&] { send.joinRoom(0); }, "94 03 'Vorkl 00 a0"},
        {[&] { send.leaveRoom(-200); }, "93 04 'Vorkl d1ff38"},
        {[&] { send.ping(77); }, "94 07 'Vorkl 4d cd1e61"},
        {[&] { send.enterZone(true, 2, -1); }, lobby + "84 'cmd cd012c 'gid 14 'aid 01 'grI 02"},
        {[&] { send.enterZone(false, 1, 1000); }, lobby + "85 'cmd cd012c 'gid 14 'aid 02 'grI 01 'b cd03e8"},
        {[&] { send.quitZone(); }, lobby + "81 'cmd cd012d"},
        {[&] { send.getListInvite(12); }, lobby + "82 'cmd cd012f 'rid 0c"},
        {[&] {
             // The braces make sixteen copies of "an", not a list of two. Sixteen is the first
             // count beyond the short list header, hence dc0010.
             send.requestInvite(12, {16, "an"});
         },
         lobby + "83 'cmd cd0130 'rid 0c 'us dc0010" + repeated(" 'an", 16)},
        {[&] { send.quickPlay(false); }, lobby + "83 'cmd cd0133 'aid 02 'gid 14"},
        {[&] { send.createRoom(true, 500, 4); },
         lobby + "86 'cmd cd0134 'aid 01 'gid 14 'b cd01f4 'Mu 04 'iJ c3"},
        {[&] { send.requestUpdateDisplayNameToGs(); }, lobby + "82 'cmd cd0135 'dn 'Tý"},
        {[&] { send.getMyMoney(); }, lobby + "81 'cmd cd0136"},
        {[&] { send.requestDangkyGDau("t1"); }, tournament + "82 'cmd cd139e 'tId 't1"},
        {[&] { send.requestThongTinGDau(); }, tournament + "81 'cmd cd13a1"},
        {[&] { send.requestRoomGDau(); }, tournament + "81 'cmd cd13a2"},
        {[&] { send.requestScoreGDau(); }, tournament + "83 'cmd cd13a8 'rId ce00011170 't 'cup"},
        {[&] { send.requestGDAuStartDAta(); }, tournament + "81 'cmd cd13b3"},
        {[&] { send.requestMovePotSubScribe(true); }, jackpot + "81 'cmd cd13a6"},
        {[&] { send.requestMovePotSubScribe(false); }, jackpot + "81 'cmd cd13aa"},
        {[&] { send.requestMovePotData(); }, jackpot + "81 'cmd cd13b0"},
        {[&] { send.requestKickUSer("u2"); }, "94 05 'Vorkl ccc8 82 'cmd 03 'uid 'u2"},
        {[&] { send.ready(12, false); }, table + "81 'cmd 05"},
        {[&] { send.chat(12, "hi"); }, table + "82 'cmd 66 'mgs 'hi"},
        {[&] { send.chonCai(12); }, table + "81 'cmd cd1389"},
        {[&] { send.u(12, true); }, table + "82 'cmd cd138b 'iFL c3"},
        {[&] { send.chiu(12, false); }, table + "82 'cmd cd138d 'igC c2"},
        {[&] {
             // The cards travel as a list of plain numbers, 13 as 0d and 46 as 2e.
             send.xuongCuoc(12, {1, 13, 46});
         },
         table + "82 'cmd cd138f 'lC 93 01 0d 2e"},
        {[&] { send.traCua(12, 23); }, table + "82 'cmd cd1392 'dCS 17"},
        {[&] { send.bocBai(12); }, table + "81 'cmd cd1393"},
        {[&] { send.anBai(12, -1); }, table + "82 'cmd cd1394 'cOH ff"},
        {[&] { send.danhBai(12, 7); }, table + "82 'cmd cd1395 'dCS 07"},
        {[&] { send.duoiBai(12); }, table + "81 'cmd cd1396"},
        {[&] { send.chonNoc(12); }, table + "81 'cmd cd1398"},
        {[&] { send.setGameMode(12, 2, 1); }, table + "83 'cmd cd1399 'gM 02 'gSd 01"},
        {[&] { send.setChickyMode(12, 2); }, table + "82 'cmd cd139a 'cKM 02"},
        {[&] { send.requestGopGa(12); }, table + "81 'cmd cd139b"},
    };
    for (const auto& [request, expected] : catalogue) {
        // Each frame is read before the next request is made, so a missing or extra one shows up
        // at the row that caused it or the one after.
        request();
        EXPECT_EQ(peer.receive(), bytes(expected)) << expected;
    }
}

TEST_F(Requests, AFixedDealNeedsAWholeHand) {
    const Peer peer = connect();
    // The deal is taken from two statics, which must be set before the call. The stock text is set
    // even when it is not wanted, to show that it is then left out.
    const auto sendDeal = [](const std::string& hand, bool withStock) {
        FixedDeal::sDataSetBai = hand;
        FixedDeal::sDataSetNoc = "3,4";
        GMSendData::getInstance().setChiaBaiFix(12, withStock);
    };
    // Nineteen cards: 18 times "1," and a last "1" make 37 characters, the 25 in the header d925.
    const std::string hand = repeated("1,", 18) + "1";
    const auto expected = [&](const std::string& mapHeader, const std::string& rest) {
        return bytes("94 05 'Vorkl 0c " + mapHeader + " 'cmd ff 'cards d925") + hand + bytes(rest);
    };

    // Eighteen cards are too few and send nothing, so the first frame received belongs to the
    // second call. There the twentieth number is split off as 'noc 05 and the hand keeps its
    // nineteen.
    sendDeal(hand.substr(2), true);
    sendDeal(hand + ",5", true);
    EXPECT_EQ(peer.receive(), expected("84", "'dIds '3,4 'noc 05"));
    // Without the stock, whatever follows the nineteenth card is cut off, so all three texts give
    // the same frame with two entries.
    for (const char* more : {"", ",-1", ",5,6"}) {
        sendDeal(hand + more, false);
        EXPECT_EQ(peer.receive(), expected("82", "")) << more;
    }
}

}  // namespace
}  // namespace vedo::test
