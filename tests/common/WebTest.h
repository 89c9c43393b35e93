#pragma once

#include <deque>
#include <mutex>

#include "common/GMCommon.h"
#include "support/ServicesTest.h"
#include "support/WebServer.h"

namespace vedo::test {

/// A web service on loopback that gives scripted answers in turn, and HTTP 503 when they run out.
class WebTest : public ServicesTest {
protected:
    WebTest() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            requests_.push_back(describe(request));
            response.status = answers_.empty() ? 503 : 200;
            if (!answers_.empty()) {
                response.body = answers_.front();
                answers_.pop_front();
            }
        };
        server_.routes.Get(".*", handle).Post(".*", handle);
        server_.start();
        serverConfig().webHost = url("");
    }

    std::string url(const std::string& path) const { return server_.url(path); }

    void script(std::deque<std::string> answers) {
        const std::lock_guard lock(mutex_);
        answers_ = std::move(answers);
    }

    /// Lets the client finish, and gives what it has asked since the last call.
    std::vector<std::string> requests() {
        settle();
        const std::lock_guard lock(mutex_);
        return std::exchange(requests_, {});
    }

private:
    static std::string describe(const httplib::Request& request) {
        std::string line = request.method + " " + request.target;
        for (const std::string& part : {request.get_header_value("Authorization"),
                                        request.get_header_value("content-type"), request.body}) {
            line += part.empty() ? "" : " | " + part;
        }
        return line;
    }

    std::mutex mutex_;
    std::deque<std::string> answers_;
    std::vector<std::string> requests_;
    engine::test::WebServer server_;
};

}  // namespace vedo::test
