/*
 * Feeds the client spoiled web answers and fails if it is left without a control to press. The
 * fixture hooks the sandbox server's answers and passes each body outside /pack/ to the Forger
 * kept for its name, while `answers` counts them. Logging in happens with the hook removed, so
 * that a visit starts from a sound state and only what follows is forged. The test runs until
 * enough answers have been forged, not for a set number of visits.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <map>

#include "Spoiler.h"
#include "Visitor.h"
#include "entry/loading/GMLoadingScene.h"
#include "sandbox/base/Codec.h"

namespace vedo::test {
namespace {

using sandbox::Value;

/// Spoils the sandbox's answers to one command or picture. Each has its own, so that the order in which
/// simultaneous requests arrive changes nothing.
class Forger {
public:
    explicit Forger(const std::string& command) : spoiler_(command) {}

    // A body that is not JSON only has its bytes spoiled. Otherwise it is remembered if its status
    // is 0, and then cut, swapped for junk, turned into a status 500 or, on most rolls, spoiled
    // field by field.
    std::string forge(const std::string& body) {
        ++count;
        Chance& chance = spoiler_.chance();
        const auto answer = sandbox::fromJson(body);
        if (!answer) {
            return spoiler_.spoilBytes(body);
        }
        if ((*answer)["status"].integer() == 0) {
            lastSuccess_ = *answer;
        }
        switch (chance.between(1, 20)) {
            case 1:
                return body.substr(0, chance.index(body.size()));
            case 2:
                return chance.among<std::string>({"<html>", "null", "[]", "{}", std::string(100'000, '[')});
            case 3:
                return R"({"status":500})";  // The token has expired.
            default:
                // Much can succeed only once, and would never reach the code that reads its data.
                return toJson(spoiler_.spoil(chance.oneIn(2) ? *answer : lastSuccess_));
        }
    }

    int count = 0;

private:
    Spoiler spoiler_;
    // Starts as a made-up success, so that there is data to spoil before the command has first
    // succeeded.
    Value lastSuccess_ = *sandbox::fromJson(R"({"status":0,"data":{"message":"Xong","gold":5,"amount":5}})");
};

class HostileWeb : public testing::TestWithParam<bool> {
protected:
    // The hook holds `this`, and `forgers` and `answers` are destroyed before `visitor`, so it
    // must go first.
    ~HostileWeb() override { player.server().editAnswers({}); }

    /// All but the extension pack, whose manifests and archives have fuzzers of their own.
    void forgeAnswers() {
        player.server().editAnswers([this](const std::string& name, std::string& body) {
            if (!name.starts_with("/pack/")) {
                body = forgers.try_emplace(name, name).first->second.forge(body);
                ++answers;
            }
        });
    }

    void visit(const Errand& errand) {
        player.server().editAnswers({});
        visitor.startAt(errand.screen, errand.userName);
        forgeAnswers();
        // A screen asks for much as it opens.
        router().open(errand.screen, &player.scene());
        player.advance(0.5);
        // Two rounds in a row without a new answer end the visit early. If `answers` goes 7, 7, 9,
        // `idleRounds` rises to 1 and falls back to 0.
        for (int idleRounds = 0, round = 0; round < 12 && idleRounds < 2 && visitor.isOn(errand.screen);
             ++round) {
            const int before = answers;
            for (const Errand::Step& step : errand.steps) {
                if (visitor.take(step) && visitor.chance.oneIn(12)) {
                    visitor.fidget();
                    visitor.linger();
                }
            }
            visitor.expectAControl();
            visitor.take({"pop_ok1.png"});
            idleRounds = answers == before ? idleRounds + 1 : 0;
        }
    }

    void load() {
        player.server().editAnswers({});
        visitor.startAt(Screen::Login);
        forgeAnswers();
        player.open<GMLoadingScene>();
        visitor.expectAControl();
        visitor.take({"res_facebook1.png"});
        visitor.expectAControl();
    }

    Visitor visitor{GetParam()};
    Player& player = visitor.player;
    std::map<std::string, Forger> forgers;
    std::atomic<int> answers = 0;
};

TEST_P(HostileWeb, BreaksNoScreen) {
    const int wanted = faultCount(150);
    for (int visits = 0; answers < wanted; ++visits) {
        const Errand& errand = visitor.nextErrand();
        if (errand.screen == Screen::Login || errand.screen == Screen::ZoneSelection) {
            visit(errand);
        }
        if (visits % 10 == 0) {
            load();
        }
    }
    // With the hook gone, nothing adds to `forgers` while the loop walks through it.
    player.server().editAnswers({});
    for (const auto& [command, forger] : forgers) {
        tally("answers to: " + (command.starts_with('/') ? "a picture" : command), forger.count);
    }
    tally("answers", answers);
}

INSTANTIATE_TEST_SUITE_P(, HostileWeb, testing::Bool(), modeName);

}  // namespace
}  // namespace vedo::test
