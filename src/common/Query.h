#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vedo {

/// The URL of a web-service command: `Query(config.idService, "login").add("username", name)`.
class Query {
public:
    Query(const std::string& serviceUrl, std::string_view command);

    /// Appends "&name=value", the value percent-encoded.
    Query& add(std::string_view name, std::string_view value);
    Query& add(std::string_view name, std::int64_t value);

    const std::string& url() const { return url_; }
    operator const std::string&() const { return url_; }

private:
    std::string url_;
};

/// Leaves only letters, digits and "-._~" as they are (RFC 3986).
std::string percentEncode(std::string_view text);

/// `url` as the log may show it: cut after the command's name, or before the query if it has none.
std::string redactUrl(std::string_view url);

}  // namespace vedo
