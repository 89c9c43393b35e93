/*
 * Drives the HTTP client and the downloader against a web server that the fixture starts, with
 * routes that echo, redirect, break off or hold the connection. Requests go out through
 * exchange(), http::get() or a Downloader, and settle() or runUntil() waits before results are
 * checked. Timeouts and pending requests belong to the http namespace, not to a test object, so
 * the tests set timeouts and call shutdown() on shared state.
 */
#include <fmt/format.h>

#include <atomic>

#include "ServiceTest.h"
#include "engine/io/Files.h"
#include "engine/web/Downloader.h"
#include "engine/web/Http.h"
#include "support/WebServer.h"

namespace engine::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;

constexpr std::size_t kBigSize = 300'000;

class HttpTest : public ServiceTest {
protected:
    HttpTest() {
        // The answer is method and q, then Authorization, Content-Type and body between bars, so
        // an absent header shows as an empty field: "GET a b|t0ken||" carries neither type nor
        // body.
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = fmt::format("{} {}|{}|{}|{}", request.method, request.get_param_value("q"),
                                        request.get_header_value("Authorization"),
                                        request.get_header_value("Content-Type"), request.body);
        };
        server.routes.Get("/echo", echo).Post("/echo", echo);
        server.routes.Get("/big", [](const auto&, auto& response) { response.body.assign(kBigSize, 'x'); });
        server.routes.Get("/go", [](const auto& request, auto& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.routes.Get("/cut", [](const auto&, auto& response) {
            // Promises 100 bytes, delivers 4 and returns false to end the transfer, so the client
            // sees a body shorter than announced.
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("half", 4);
                                              return false;
                                          });
        });
        server.routes.Get("/hang", [this](const auto&, auto&) {
            ++hanging;
            server.hang();
        });
        server.start();
    }

    // The callback fills a local by reference, so it must have run before settle() returns;
    // value() throws if no answer came. The check before settle() shows that send() did not answer
    // from within the call.
    static http::Response exchange(http::Request request) {
        std::optional<http::Response> result;
        http::send(std::move(request),
                   [&result, main = std::this_thread::get_id()](const http::Response& response) {
                       EXPECT_EQ(std::this_thread::get_id(), main);
                       result = response;
                   });
        EXPECT_FALSE(result);
        settle();
        return result.value();
    }

    // Atomic because the /hang handler counts on a server thread while the test polls. Declared
    // before the server, so it is destroyed after it.
    std::atomic<int> hanging = 0;
    WebServer server;
};

using DownloaderTest = HttpTest;

TEST_F(HttpTest, SendsWhatItIsGivenAndNoMore) {
    const std::string url = server.url("/echo?q=a%20b");
    EXPECT_EQ(exchange({.url = url, .headers = {"Authorization:t0ken"}}).body, "GET a b|t0ken||");
    // The s suffix keeps the NUL, making a body of three bytes, and the empty third field shows
    // that no Content-Type was added unasked.
    EXPECT_EQ(exchange({url, http::Method::Post, {}, "a\0b"s}).body, "POST a b|||a\0b"s);
    EXPECT_EQ(exchange({url, http::Method::Post, {"content-type:application/json"}, ""}).body,
              "POST a b||application/json|");

    const auto redirected = exchange({.url = server.url("/go?to=/big")});
    EXPECT_TRUE(redirected.succeeded);
    EXPECT_EQ(redirected.body.size(), kBigSize);
}

TEST_F(HttpTest, EveryFailureIsAnsweredWithItsReason) {
    // The word "secret" is in this file and in the first case's query, so the loop's last check
    // catches both a leaked file body and an error that quotes the URL.
    home.provide("private", "secret");
    const std::string file = "file://" + (home.configFolder() / "private").string();
    const std::vector<std::pair<http::Request, std::string>> cases{
        {{.url = "http://127.0.0.1:1/?password=secret"}, "Connection refused"},
        {{.url = server.url("/missing")}, "404"},
        {{.url = server.url("/cut")}, "partial"},
        {{.url = file}, "protocol"},
        {{.url = server.url("/go?to=" + file)}, "protocol"},
        {{.url = ""}, "URL"},
        {{.url = server.url("/echo"), .headers = {"Authorization:a\r\nX-Admin:1"}}, "bad argument"},
    };
    for (const auto& [request, reason] : cases) {
        const auto response = exchange(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_THAT(response.error, HasSubstr(reason)) << request.url;
        EXPECT_THAT(response.error + response.body, testing::Not(HasSubstr("secret")));
    }

    http::setTimeouts(20ms, 20ms);
    EXPECT_THAT(exchange({.url = server.url("/hang")}).error, HasSubstr("Timeout"));
    http::setTimeouts(30s, 30s);
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherOtherRequestsNorShutdown) {
    // The callback holds a copy, so a count of 1 after shutdown() proves that the callback was
    // destroyed, not merely left uncalled.
    const auto held = std::make_shared<int>();
    http::setTimeouts(1h, 1h);
    http::get(server.url("/hang"), [held](const http::Response&) { FAIL(); });
    http::get(server.url("/echo"), nullptr);
    runUntil([this] { return hanging == 1 && http::pendingCount() == 1; });

    http::shutdown();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(exchange({.url = server.url("/echo")}).succeeded);
}

TEST_F(DownloaderTest, OnlyWholeFilesReachTheirPath) {
    std::vector<std::string> reports;
    std::uint64_t announced = 0;
    // One download at a time makes the reports arrive in starting order and leaves a single
    // request pending after five starts.
    Downloader downloader({.maxParallel = 1},
                          {[&](const Download& download) { reports.push_back(download.id); },
                           [&](const Download& download, const DownloadError& error) {
                               reports.push_back(download.id + ": " + error.message);
                           },
                           [&](const Download&, std::uint64_t, std::uint64_t total) { announced = total; }});
    ASSERT_TRUE(files::write(dataPath("in/kept"), "old"));

    downloader.start({server.url("/big"), dataPath("in/big"), "big"});
    downloader.start({server.url("/cut"), dataPath("in/kept"), "cut"});
    downloader.start({server.url("/missing"), dataPath("in/kept"), "missing"});
    // The limit of 299,999 is one byte below the body's 300,000, the narrowest way to exceed it.
    downloader.start({server.url("/big"), dataPath("in/kept"), "long", kBigSize - 1});
    downloader.start({server.url("/big"), dataPath("in/kept/under"), "unwritable"});
    EXPECT_EQ(http::pendingCount(), 1);
    settle();

    EXPECT_THAT(reports, testing::ElementsAre("big", HasSubstr("partial"), HasSubstr("404"),
                                              HasSubstr("size exceeded"), HasSubstr("writing")));
    EXPECT_EQ(announced, kBigSize);
    EXPECT_EQ(files::read(dataPath("in/big")), std::string(kBigSize, 'x'));
    EXPECT_EQ(files::read(dataPath("in/kept")), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataPath("in")), {}), 2);
}

TEST_F(DownloaderTest, AHandlerMayDestroyItAndSoAbandonTheRest) {
    std::optional<Downloader> downloader;
    // The handler destroys the downloader that is calling it. The hanging download cannot time out
    // within the hour, so it ends only by being abandoned, and echo can finish only if both run at
    // once.
    downloader.emplace(Downloader::Options{.timeout = 1h},
                       Downloader::Handlers{.onFinished = [&](const Download&) { downloader.reset(); }});
    downloader->start({server.url("/hang"), dataPath("never"), "hang"});
    downloader->start({server.url("/echo"), dataPath("echo"), "echo"});
    settle();

    http::shutdown();
    EXPECT_FALSE(files::exists(dataPath("never.tmp")));
}

}  // namespace
}  // namespace engine::test
