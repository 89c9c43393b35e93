/*
 * Takes HTTP requests apart, answers commands through a table of routes and treats the rest as
 * requests for files. The constructor sets up the services around one token store and registers
 * each command by path and name, with the access it needs. answer() picks between file() and
 * run(); run() finds the route, lets the tokens set the caller where a login is required, and
 * calls the handler. Command replies go out with HTTP status 200 even when they report a failure,
 * so the outcome is in the body.
 */
#include "sandbox/web/WebService.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "sandbox/base/Codec.h"

namespace sandbox {
namespace {

constexpr const char* kId = "/id";
constexpr const char* kContent = "/sa";
constexpr const char* kPayment = "/pay";
constexpr const char* kCheck = "/ca";

HttpResponse notFound() {
    return {404, "Not found\n", "text/plain"};
}

/// The name has to match an entry of the folder, so that no request can lead out of it.
std::optional<std::string> readFile(const std::filesystem::path& folder, const std::string& name) {
    std::error_code error;
    // Given an error code, a folder that cannot be opened yields an empty range instead of an
    // exception, and the file counts as not found.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename() == name && entry.is_regular_file(error)) {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            return bytes.str();
        }
    }
    return std::nullopt;
}

}  // namespace

WebService::Request::Request(const HttpRequest& http) : path(http.path), accessToken(http.authorization) {
    // A host configured with a slash at its end doubles it.
    if (path.starts_with("//")) {
        // Only one slash goes, so "//id" becomes "/id" and matches its routes.
        path.erase(0, 1);
    }
    Map query;
    for (const auto& [key, value] : http.query) {
        query.push_back({key, value});
    }
    // A body that parses as JSON replaces the query entirely; the two are not merged.
    parameters = fromJson(http.body).value_or(query);
    // Without a command the path doubles as the name, which is how answer() recognises a request
    // for a file.
    name = parameters["command"].text().empty() ? path : parameters["command"].text();
}

template <class Service>
void WebService::route(const char* path, const char* command, Access access, Service& service,
                       Value (Service::*handler)(const Call&)) {
    // Wrapping the member pointer lets services of different classes share one table. The service
    // is captured by reference and has to outlive the route. Registering the same path and command
    // again replaces the earlier entry.
    routes_[{path, command}] = {access,
                                [&service, handler](const Call& call) { return (service.*handler)(call); }};
}

WebService::WebService(const Value& data, const Options& options, Addresses addresses, Clock& clock,
                       Accounts& accounts)
    : site_(data["site"]),
      options_(options),
      addresses_(addresses),
      tokens_(clock, options.seed),
      identity_(options, clock, accounts, tokens_),
      content_(data, clock, accounts),
      payments_(data, options, clock, accounts, addresses.pictures()) {
    route("/acs", "get-bid", Access::Anyone, *this, &WebService::configuration);
    route(kCheck, "prkyadre", Access::Anyone, *this, &WebService::webVersionCheck);

    // Down to the password reset, these commands have to work without a valid access token. run()
    // sets no caller for them, so their handlers must not use call.caller.
    route(kId, "login", Access::Anyone, identity_, &Identity::login);
    route(kId, "loginFacebook", Access::Anyone, identity_, &Identity::loginFacebook);
    route(kId, "refreshToken", Access::Anyone, tokens_, &Tokens::refresh);
    route(kId, "getCaptcha", Access::Anyone, identity_, &Identity::getCaptcha);
    route(kId, "signup", Access::Anyone, identity_, &Identity::signUp);
    route(kId, "getOTPByUsername", Access::Anyone, identity_, &Identity::sendResetCode);
    route(kId, "forgotPassByOTP", Access::Anyone, identity_, &Identity::resetPassword);
    // From here on each route requires a login, so its handler can rely on call.caller.
    route(kId, "updateDisplayName", Access::LoggedIn, identity_, &Identity::updateDisplayName);
    route(kId, "changePass", Access::LoggedIn, identity_, &Identity::changePassword);
    route(kId, "getOTPByPhone", Access::LoggedIn, identity_, &Identity::sendPhoneCode);
    route(kId, "activePhoneByOTP", Access::LoggedIn, identity_, &Identity::activatePhoneByCode);

    route(kContent, "fetchInbox", Access::LoggedIn, content_, &Content::fetchInbox);
    route(kContent, "readMessage", Access::LoggedIn, content_, &Content::readMessage);
    route(kContent, "deleteMessage", Access::LoggedIn, content_, &Content::deleteMessage);
    route(kContent, "getTopNews", Access::LoggedIn, content_, &Content::news);
    route(kContent, "getTopUsers", Access::LoggedIn, content_, &Content::ranking);
    route(kContent, "fetch-user-transaction", Access::LoggedIn, content_, &Content::history);

    // Handled by identity_ although it lies under the payment path; the path here has to be the
    // one the client sends.
    route(kPayment, "activePhone", Access::LoggedIn, identity_, &Identity::activatePhoneByToken);
    route(kPayment, "fetchConfig", Access::LoggedIn, payments_, &Payments::topUpOffers);
    route(kPayment, "chargeCard", Access::LoggedIn, payments_, &Payments::chargeCard);
    route(kPayment, "sdmqt", Access::LoggedIn, payments_, &Payments::redeemGiftCode);
    route(kPayment, "fetchAllCashoutItems", Access::LoggedIn, payments_, &Payments::rewards);
    route(kPayment, "cashout", Access::LoggedIn, payments_, &Payments::cashOut);
    route(kPayment, "fetchCashoutHistory", Access::LoggedIn, payments_, &Payments::cashOutHistory);
    route(kPayment, "refundCashout", Access::LoggedIn, payments_, &Payments::refundCashOut);
    route("/pay/res", "iap", Access::LoggedIn, payments_, &Payments::verifyPurchase);
}

HttpResponse WebService::answer(const Request& request) {
    return request.name == request.path ? file(request.path) : HttpResponse{200, toJson(run(request))};
}

Value WebService::run(const Request& request) {
    // Path and command have to match together: "login" is known under "/id" but not under "/pay".
    const auto found = routes_.find({request.path, request.name});
    if (found == routes_.end()) {
        return failure(Status::UnknownCommand, "Yêu cầu không hợp lệ.");
    }
    Call call{request.parameters};
    // Where anyone has access the token is not looked at, so even an expired one does not stop a
    // login or a refresh.
    const Status status =
        found->second.access == Access::Anyone ? Status::Ok : tokens_.authorise(request.accessToken, call);
    return status == Status::Ok ? found->second.handler(call) : failure(status, "Bạn cần đăng nhập lại.");
}

Value WebService::configuration(const Call&) {
    const Switches& switches = options_.switches;
    const std::string web = addresses_.web();
    List servers;
    for (const int port : addresses_.gamePorts) {
        // The size is read before the entry is added, so the ids count from 1 in the order of the
        // ports.
        servers.emplace_back(Map{{"id", servers.size() + 1}, {"host", Addresses::kHost}, {"tcpPort", port}});
    }
    const Map config = {
        {"useDeeplink", switches.webGate != WebGate::Unused},
        {"ob", false},
        {"fanpage", site_["fanpage"]},
        {"hotline", site_["hotline"]},
        {"servers", servers},
        {"services",
         Map{{"id", web + kId}, {"sa", web + kContent}, {"iap", web + kPayment}, {"ca", web + kCheck}}}};
    // In basic mode "pt" is empty. Otherwise it joins the gift code flag and the tabs setting with
    // '#', so gift codes on and a setting of 3 give "1#3".
    const Map version = {
        {"forceUpdate", switches.forceUpdate ? 1 : 0},
        {"url", site_["updateUrl"]},
        {"pt",
         switches.basicMode ? "" : fmt::format("{}#{}", switches.giftCodes ? 1 : 0, switches.topUpTabs)}};
    return success(Map{{"locate", "VN"}, {"config", config}, {"version", version}});
}

Value WebService::webVersionCheck(const Call&) {
    // Only a closed gate is refused here, whereas configuration() announces the deep link for any
    // gate that is not unused.
    return options_.switches.webGate == WebGate::Closed ? failure(Status::Denied, "") : success();
}

HttpResponse WebService::file(const std::string& path) const {
    // The folder keeps its final slash: "/pack/a.png" splits into "/pack/" and "a.png". A path
    // without a slash gives npos, which the addition wraps to 0, leaving the folder empty. Folders
    // are compared whole below, so subfolders are not served.
    const std::size_t slash = path.rfind('/') + 1;
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash);
    const bool inPack = folder == "/pack/" && !options_.switches.basicMode;
    // Both manifests are put together on request and never sent as stored, since their URLs have
    // to point at this server.
    if (inPack && (name == "project.manifest" || name == "version.manifest")) {
        return manifest(name == "project.manifest");
    }
    // Without the test for an empty assets path, "pack" and "sandbox" would be looked up relative
    // to the working directory.
    const bool isServed = !options_.assets.empty() && (inPack || folder == "/pictures/");
    const auto bytes =
        isServed ? readFile(options_.assets / (inPack ? "pack" : "sandbox"), name) : std::nullopt;
    return bytes
               ? HttpResponse{200, *bytes, name.ends_with(".png") ? "image/png" : "application/octet-stream"}
               : notFound();
}

HttpResponse WebService::manifest(bool withAssets) const {
    // The stored project manifest is the source for both replies, so no version manifest is needed
    // on disk. If it cannot be parsed, the reply is a 404.
    const auto built = fromJson(readFile(options_.assets / "pack", "project.manifest").value_or(""));
    if (!built) {
        return notFound();
    }
    const std::string pack = addresses_.web() + "/pack/";
    Map fields = {{"version", (*built)["version"]},
                  {"packageUrl", pack},
                  {"remoteManifestUrl", pack + "project.manifest"},
                  {"remoteVersionUrl", pack + "version.manifest"}};
    // The version manifest leaves the asset list out, so a client can compare versions without
    // loading it.
    if (withAssets) {
        fields.push_back({"assets", (*built)["assets"]});
    }
    return {200, toJson(fields)};
}

}  // namespace sandbox
