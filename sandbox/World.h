#pragma once

#include <condition_variable>
#include <mutex>

#include "sandbox/Controls.h"
#include "sandbox/game/GameService.h"
#include "sandbox/web/WebService.h"

namespace sandbox {

/// All of the sandbox's state. Whoever touches it holds the mutex.
struct World {
    /// What a test wants done with a coming web request; without a response it is held.
    struct Interception {
        std::string name;
        std::optional<HttpResponse> response;
    };

    World(Options chosen, const Addresses& addresses);

    // These two take the mutex themselves.
    HttpResponse serve(const HttpRequest& http);
    void receive(Link& link, const std::string& payload);

    void releaseHeld();

    std::mutex mutex;
    Options options;
    const Value data;
    Clock clock;
    Accounts accounts;
    House house;
    GameService game;
    WebService web;

    std::vector<Request> requests;
    std::vector<Interception> interceptions;
    AnswerEditor answerEditor;
    int held = 0;
    int releases = 0;
    std::condition_variable released;
};

}  // namespace sandbox
