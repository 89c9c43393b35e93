#include "common/GMCommon.h"
#include "common/Query.h"
#include "engine/core/Log.h"
#include "engine/web/Http.h"
#include "net/GMJsonUtils.h"

namespace vedo {
namespace {

namespace http = engine::http;

constexpr int kStatusTokenExpired = 500;

int statusOf(const GMValueMap& answer) {
    return Fields(answer).integer("status");
}

/// Sends `request` and hands on the parsed answer, or an empty map. The log gets neither the
/// parameters nor the answer's text: both may hold passwords and tokens.
void exchange(const char* logName, http::Request request, GMCommon::WebCallback onAnswer) {
    engine::log::info("quorvin :: {} : {}", logName, redactUrl(request.url));
    http::send(std::move(request), [logName, onAnswer = std::move(onAnswer)](const http::Response& response) {
        if (!response.succeeded) {
            engine::log::warn("quorvin :: {} :: failed :: {}", logName, response.error);
            onAnswer({});
            return;
        }
        GMValueMap answer = GMJsonUtils::parseValueMap(response.body);
        engine::log::info("quorvin :: {} :: response :: {}", logName, statusOf(answer));
        onAnswer(std::move(answer));
    });
}

}  // namespace

/// One request of a screen, with all that is needed to repeat it.
struct GMCommon::WebCall {
    http::Request request;
    WebCallback callback;
    engine::Ref<engine::Node> node;
    bool mayRefresh = true;
    std::int64_t accountId = myData().accountId;

    bool isPost() const { return request.method == http::Method::Post; }
    /// Repeated with the next player's token, a cash-out would spend that player's gold.
    bool hasPlayerLeft() const { return accountId != 0 && accountId != myData().accountId; }
};

void GMCommon::API_HttpGET(const std::string& url, const std::string& token, WebCallback callback,
                           engine::Node* node) {
    sendWebCall({{.url = url}, std::move(callback), node}, token);
}

void GMCommon::API_HttpPOST(const std::string& url, const std::string& token, engine::Node* node,
                            WebCallback callback, const std::string& body) {
    sendWebCall({{.url = url, .method = http::Method::Post, .body = body}, std::move(callback), node}, token);
}

void GMCommon::sendWebCall(const WebCall& call, const std::string& token) {
    http::Request request = call.request;
    if (!token.empty()) {
        request.headers.push_back("Authorization:" + token);
        if (call.isPost()) {
            request.headers.emplace_back("content-type:application/json");
        }
    }
    exchange(call.isPost() ? "API_HttpPOST" : "API_HttpGET", std::move(request), [call](GMValueMap answer) {
        if (!call.callback) {
            return;
        }
        if (statusOf(answer) != kStatusTokenExpired || !call.mayRefresh) {
            call.callback(std::move(answer));
        } else if (call.isPost()) {
            API_HttpRefreshTokenForPOST(call);
        } else {
            API_HttpRefreshToken(call);
        }
    });
}

void GMCommon::API_HttpRefreshToken(const WebCall& call) {
    refreshAndRepeat(call, "API_HttpRefreshToken");
}

void GMCommon::API_HttpRefreshTokenForPOST(const WebCall& call) {
    refreshAndRepeat(call, "API_HttpRefreshTokenForPOST");
}

void GMCommon::refreshAndRepeat(WebCall call, const char* logName) {
    if (call.hasPlayerLeft()) {
        call.callback({});
        return;
    }
    call.mayRefresh = false;
    const std::string url =
        Query(serverConfig().webHost + "/id", "refreshToken").add("refreshToken", myData().refreshToken);
    exchange(logName, {.url = url}, [call = std::move(call)](const GMValueMap& answer) {
        const std::string token = Fields(answer).map("data").text("accessToken");
        if (statusOf(answer) != 0 || token.empty() || call.hasPlayerLeft()) {
            call.callback({});
            return;
        }
        myData().accessToken = token;
        sendWebCall(call, token);
    });
}

void GMCommon::API_Minigame(const std::string& url, std::function<void(std::string)> callback,
                            engine::Node* node) {
    engine::log::info("quorvin :: send to http : {}", redactUrl(url));
    http::get(url,
              [callback = std::move(callback), held = engine::Ref(node)](const http::Response& response) {
                  if (response.succeeded && callback) {
                      callback(response.body);
                  }
              });
}

}  // namespace vedo
