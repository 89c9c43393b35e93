/*
 * Plays through the client's screens while the server pushes damaged messages at it, and checks
 * that a usable control is left after each visit. A message starts as a specimen from a group that
 * mostly suits the current screen, has its "$names" filled in from the present game, and is then
 * spoilt except for its leading number. Named random streams make the choices, so a run can be
 * repeated with the same seed. Events are counted per screen and tallied at the end.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <map>

#include "Spoiler.h"
#include "Visitor.h"
#include "chan/GMCard.h"
#include "engine/io/Files.h"
#include "engine/stage/Stage.h"
#include "sandbox/base/Codec.h"

namespace vedo::test {
namespace {

using sandbox::List;
using sandbox::Map;
using sandbox::Value;

/// Sends spoilt copies of specimens.json, which has every message with all the keys that the client reads.
class HostileServer : public testing::TestWithParam<bool> {
protected:
    // Looks up the people present anew for each burst, as the table may have changed. The client
    // settles once after one to six messages, not between them.
    void sendBurst(bool mayEndVisit) {
        noteWhoIsThere();
        for (int n = chance.between(1, 6); n > 0; --n) {
            const Value honest = fill(chance.among(specimens[groupToSend(mayEndVisit)].items()));
            player.server().pushValue(visitor.userName(), spoilt(honest));
            ++eventsInto[router().nameOf(&player.scene())];
            ++events;
        }
        player.settle();
    }

    Visitor visitor{GetParam()};
    Player& player = visitor.player;
    Chance chance{"server"};
    std::map<std::string, int> eventsInto;
    int events = 0;

private:
    // When allowed, one burst message in eight may end the visit. A quarter of the others ignore
    // the screen, with "anywhere" listed twice to make it half of those. The rest suit the screen,
    // and in a lobby are split evenly between lobby and general messages.
    const char* groupToSend(bool mayEndVisit) {
        if (mayEndVisit && chance.oneIn(8)) {
            return "ending the visit";
        }
        if (chance.oneIn(4)) {
            return chance.among({"anywhere", "anywhere", "in a lobby", "at a table"});
        }
        if (visitor.isOn(Screen::Table)) {
            return "at a table";
        }
        const bool inLobby = visitor.isOn(Screen::Lobby) || visitor.isOn(Screen::TournamentLobby);
        return inLobby && chance.oneIn(2) ? "in a lobby" : "anywhere";
    }

    /// Spoils all but the number that names the message.
    Value spoilt(const Value& honest) {
        const Value message = spoiler.spoil(honest);
        List values = message.items();
        if (values.empty()) {
            return message;
        }
        // Restored from the honest copy, because with another number the damage would land on a
        // different message. An empty list has no place for it and goes out as it is.
        values.front() = honest.at(0);
        return values;
    }

    void noteWhoIsThere() {
        // The player's own uid stands twice, so away from a table two picks in three concern the
        // player.
        uids = {myData().uid, myData().uid, "stranger"};
        if (const auto table = player.server().tableOf(visitor.userName())) {
            for (const sandbox::MemberState& member : table->members) {
                uids.push_back(member.uid);
            }
        }
    }

    /// Puts values in the place of the "$names", such that a message often fits what is on the table.
    Value fill(const Value& specimen) {
        // Works down through lists and fields until it meets a "$name". Plain values and empty
        // containers come back as they were.
        if (specimen.text().starts_with('$')) {
            return valueOf(specimen.text());
        }
        List items = specimen.items();
        for (Value& item : items) {
            item = fill(item);
        }
        Map fields = specimen.fields();
        for (sandbox::Field& field : fields) {
            field.value = fill(field.value);
        }
        return !items.empty() ? items : !fields.empty() ? fields : specimen;
    }

    Value valueOf(const std::string& name) {
        if (name == "$uid") {
            return chance.among(uids);
        }
        if (name == "$card") {
            // Two times in three the previous card is named again, so that successive messages
            // often speak of the same one.
            return lastCard = chance.oneIn(3) ? chance.between(-1, 23) : lastCard;
        }
        if (name == "$hand") {
            List hand(chance.between(19, 20));
            std::generate(hand.begin(), hand.end(), [this] { return chance.between(-1, 23); });
            return hand;
        }
        if (name == "$flag") {
            return chance.oneIn(2);
        }
        if (name == "$few" || name == "$room") {
            return chance.between(0, name == "$few" ? 4 : 30);
        }
        if (name == "$picture") {
            return chance.oneIn(8) ? player.sandbox().webHost() + "/pictures/reward_1.png" : "";
        }
        // Other names stand for whole parts, which may contain "$names" themselves. A part must
        // not lead back to itself, or this would never end.
        return fill(specimens["parts"][name]);
    }

    const Value specimens = sandbox::fromJson(engine::files::read(VEDO_SPECIMENS).value()).value();
    Spoiler spoiler{"events"};
    std::vector<std::string> uids;
    int lastCard = 0;
};

TEST_P(HostileServer, BreaksNoScreen) {
    const int wanted = faultCount(700);
    // The table has most of the handlers, and gets every other visit.
    const Errand atTable{Screen::Table};
    // Events, not visits, decide when to stop. Even visits go to the table without steps, odd ones
    // follow the next errand.
    for (int visit = 0; events < wanted; ++visit) {
        const Errand& errand = visit % 2 == 0 ? atTable : visitor.nextErrand();
        visitor.startAt(errand.screen, errand.userName);
        auto step = errand.steps.begin();
        const int bursts = errand.screen == Screen::Table ? 50 : 20;
        for (int left = bursts; left > 0 && visitor.isOnline() && events < wanted; --left) {
            // One step per round. An errand halts at its first close button, so its popup stays
            // open under the events, and later rounds only fidget, half of the time.
            if (step != errand.steps.end() && step->what != "pop_close1.png") {
                visitor.take(*step++);
            } else if (chance.oneIn(2)) {
                visitor.fidget();
            }
            // The boxes that the events open would keep the errand from its popup.
            if (left <= bursts - 2 && visitor.isOnline()) {
                // Of 50 rounds at the table the first two send nothing, and only the last six may
                // send a message that ends the visit.
                sendBurst(/*mayEndVisit=*/left <= 6);
                visitor.linger();
            }
        }
        visitor.expectAControl();
    }
    // A message box about a null card is accepted only for an index that a card can have. Any
    // other index means that a damaged number got as far as the card pool.
    for (const auto& box : engine::stage().recordedMessageBoxes()) {
        if (int index = 0; std::sscanf(box.text.c_str(), "Null card == %d", &index) == 1) {
            ASSERT_TRUE(GMCard::isIndex(index)) << "The pool was asked for the card " << index;
        }
    }
    for (const auto& [screen, count] : eventsInto) {
        tally("events into: " + screen, count);
    }
    tally("events", events);
}

// Runs the test once for each value of the flag that the fixture hands to its Visitor.
INSTANTIATE_TEST_SUITE_P(, HostileServer, testing::Bool(), modeName);

}  // namespace
}  // namespace vedo::test
