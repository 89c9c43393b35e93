/*
 * Checks the data a sandbox starts from, builds the world from it, and passes web requests and
 * game frames to their services. Both kinds of traffic are handled under the one mutex, so they
 * take turns, and both are recorded if the options say so. A web request may first meet an
 * interception, which answers it or parks it until releaseHeld() is called.
 */
#include "sandbox/World.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "sandbox/Sandbox.h"
#include "sandbox/base/Codec.h"
#include "sandbox/data/BuiltInData.h"

namespace sandbox {
namespace {

/// The sections of data/world.json; every one is read by some part of the sandbox.
constexpr struct {
    const char* name;
    Value::Kind kind;
} kSections[] = {{"accounts", Value::Kind::List},       {"newcomer", Value::Kind::Map},
                 {"computerNames", Value::Kind::Map},   {"zones", Value::Kind::List},
                 {"standingTables", Value::Kind::List}, {"tournament", Value::Kind::Map},
                 {"jackpot", Value::Kind::Map},         {"site", Value::Kind::Map},
                 {"notices", Value::Kind::Map},         {"news", Value::Kind::List},
                 {"payments", Value::Kind::Map}};

std::string_view kindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null:
            return "null";
        case Value::Kind::Bool:
            return "true or false";
        case Value::Kind::Integer:
        case Value::Kind::Real:
            return "a number";
        case Value::Kind::Text:
            return "a text";
        case Value::Kind::List:
            return "a list";
        case Value::Kind::Map:
            return "an object";
    }
    return "";
}

/// Without these the sandbox would start, but with nobody to log in or a section that reads as empty.
void checkShape(const Value& data) {
    if (data.kind() != Value::Kind::Map) {
        throw std::runtime_error(fmt::format("the data file holds {}, not an object", kindName(data.kind())));
    }
    // Missing sections are collected and reported together, while one of the wrong kind throws at
    // once. A section that is present but null counts as missing.
    std::vector<std::string> missing;
    for (const auto& section : kSections) {
        const Value& found = data[section.name];
        if (found.kind() == Value::Kind::Null) {
            missing.push_back(fmt::format("\"{}\"", section.name));
        } else if (found.kind() != section.kind) {
            throw std::runtime_error(fmt::format("\"{}\" in the data file must be {}, not {}", section.name,
                                                 kindName(section.kind), kindName(found.kind())));
        }
    }
    if (!missing.empty()) {
        throw std::runtime_error(fmt::format("the data file lacks {}; sandbox/data/world.json has them all",
                                             fmt::join(missing, ", ")));
    }
    const List& accounts = data["accounts"].items();
    if (accounts.empty()) {
        throw std::runtime_error("\"accounts\" in the data file lists nobody, so nobody could log in");
    }
    for (std::size_t index = 0; index < accounts.size(); ++index) {
        for (const char* field : {"userName", "password"}) {
            if (accounts[index][field].text().empty()) {
                throw std::runtime_error(
                    fmt::format("account {} in the data file has no \"{}\" text", index + 1, field));
            }
        }
    }
}

Value parseData(const std::string& text) {
    std::string whyNot;
    auto data = fromJson(text.empty() ? builtInData() : text, &whyNot);
    if (!data) {
        throw std::runtime_error("the data file is not valid JSON: " + whyNot);
    }
    checkShape(*data);
    return std::move(*data);
}

std::string nameOf(const Value& frame) {
    switch (frame.at(0).integer()) {
        case type::kLogin:
            return "login";
        case type::kJoin:
            return "join";
        case type::kLeave:
            return "leave";
        case type::kPing:
            return "ping";
        default:
            // Other frames go by the number under "cmd" in their fourth value: with {"cmd": 12}
            // there, the name is "12".
            return std::to_string(frame.at(3)["cmd"].integer());
    }
}

}  // namespace

void checkData(const std::string& json) {
    parseData(json);
}

// Each member is built from earlier ones, so their order in the struct matters. `chosen` is moved
// away first, hence the rest reads `options`. Bad data throws before the accounts and services
// exist.
World::World(Options chosen, const Addresses& addresses)
    : options(std::move(chosen)),
      data(parseData(options.data)),
      clock(Millis(options.startTime)),
      accounts(data, clock, options.seed, addresses.pictures()),
      house{clock, accounts, options.seed, options.backgroundActivity, options.casualComputers},
      game(data, house),
      web(data, options, addresses, clock, accounts) {}

HttpResponse World::serve(const HttpRequest& http) {
    const WebService::Request request(http);
    std::unique_lock lock(mutex);
    if (options.recordRequests) {
        // Recorded before the interceptions are looked at, so a parked or failed request is
        // already on the list.
        requests.push_back({request.name, toJson(request.parameters)});
    }
    const auto found = std::find_if(interceptions.begin(), interceptions.end(),
                                    [&](const Interception& each) { return each.name == request.name; });
    if (found != interceptions.end()) {
        // Copied because erase() invalidates `found`. Each entry serves one request: after
        // failNext() and answerNext() for the same name, the first request gets the 503, the
        // second the given body, and the third reaches the web service.
        const std::optional<HttpResponse> response = found->response;
        interceptions.erase(found);
        if (response) {
            return *response;
        }
        ++held;
        // Waiting gives up the mutex, so other traffic goes on. `before` is the count on arrival:
        // a request parked at 2 leaves when it reads 3, and a stray wake-up sends it back to
        // sleep.
        released.wait(lock, [this, before = releases] { return releases != before; });
    }
    // A released request is answered from the state of the world as it is now, not as it was on
    // arrival.
    HttpResponse response = web.answer(request);
    if (answerEditor) {
        answerEditor(request.name, response.body);
    }
    return response;
}

void World::receive(Link& link, const std::string& payload) {
    const std::lock_guard lock(mutex);
    const auto frame = game.received(link, payload);
    // A payload that yields no frame leaves no record.
    if (frame && options.recordRequests) {
        requests.push_back({nameOf(*frame), toJson(*frame)});
    }
}

void World::releaseHeld() {
    // The caller holds the mutex. Resetting the count here, not in the woken threads, makes
    // traffic() show nothing parked as soon as the lock is free. `releases` must change too, or
    // the waiting requests would go back to sleep.
    held = 0;
    ++releases;
    released.notify_all();
}

}  // namespace sandbox
