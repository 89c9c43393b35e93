#include "sandbox/World.h"

#include <algorithm>
#include <stdexcept>

#include "sandbox/base/Codec.h"
#include "sandbox/data/BuiltInData.h"

namespace sandbox {
namespace {

Value parseData(const std::string& text) {
    auto data = fromJson(text.empty() ? builtInData() : text);
    if (!data || data->kind() != Value::Kind::Map) {
        throw std::runtime_error("the data file is not a JSON object");
    }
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
            return std::to_string(frame.at(3)["cmd"].integer());
    }
}

}  // namespace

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
        requests.push_back({request.name, toJson(request.parameters)});
    }
    const auto found = std::find_if(interceptions.begin(), interceptions.end(),
                                    [&](const Interception& each) { return each.name == request.name; });
    if (found != interceptions.end()) {
        const std::optional<HttpResponse> response = found->response;
        interceptions.erase(found);
        if (response) {
            return *response;
        }
        ++held;
        released.wait(lock, [this, before = releases] { return releases != before; });
    }
    HttpResponse response = web.answer(request);
    if (answerEditor) {
        answerEditor(request.name, response.body);
    }
    return response;
}

void World::receive(Link& link, const std::string& payload) {
    const std::lock_guard lock(mutex);
    const auto frame = game.received(link, payload);
    if (frame && options.recordRequests) {
        requests.push_back({nameOf(*frame), toJson(*frame)});
    }
}

void World::releaseHeld() {
    held = 0;
    ++releases;
    released.notify_all();
}

}  // namespace sandbox
