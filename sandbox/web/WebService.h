/*
 * Declares a web service that takes an HttpRequest apart into a Request and answers it with an
 * HttpResponse. Its handlers share one shape, a Value made from a Call, so commands of different
 * services can stand in one table beside the service's own. The options are kept by reference and
 * must outlive the service.
 */
#pragma once

#include <fmt/format.h>

#include <array>

#include "sandbox/transport/HttpServer.h"
#include "sandbox/web/Content.h"
#include "sandbox/web/Identity.h"
#include "sandbox/web/Payments.h"

namespace sandbox {

/// Where the sandbox listens.
struct Addresses {
    static constexpr const char* kHost = "127.0.0.1";

    int webPort = 0;
    std::array<int, 2> gamePorts{};

    std::string web() const { return fmt::format("http://{}:{}", kHost, webPort); }
    // Ends in a slash, unlike web(), so a file name can be appended directly.
    std::string pictures() const { return web() + "/pictures/"; }
};

/// The web service behind its socket: routes the commands, guards them, and serves the files.
class WebService {
public:
    /// A request taken apart.
    struct Request {
        explicit Request(const HttpRequest& http);

        std::string path;
        std::string name;  ///< The command, or without one the path.
        std::string accessToken;
        Value parameters;
    };

    WebService(const Value& data, const Options& options, Addresses addresses, Clock& clock,
               Accounts& accounts);

    HttpResponse answer(const Request& request);

    Tokens& tokens() { return tokens_; }
    const Identity& identity() const { return identity_; }

private:
    enum class Access { Anyone, LoggedIn };

    // A default Route is open to Anyone and has an empty handler, which throws
    // std::bad_function_call when called.
    struct Route {
        Access access{};
        std::function<Value(const Call&)> handler;
    };

    template <class Service>
    void route(const char* path, const char* command, Access access, Service& service,
               Value (Service::*handler)(const Call&));
    Value run(const Request& request);

    Value configuration(const Call& call);
    Value webVersionCheck(const Call& call);
    HttpResponse file(const std::string& path) const;
    HttpResponse manifest(bool withAssets) const;

    // Members are initialised in this order, whatever the constructor's list says, so those
    // further down may use the ones above them.
    const Value site_;
    const Options& options_;
    const Addresses addresses_;
    Tokens tokens_;
    Identity identity_;
    Content content_;
    Payments payments_;
    std::map<std::pair<std::string, std::string>, Route> routes_;
};

}  // namespace sandbox
