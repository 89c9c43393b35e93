/*
 * Builds a service URL by appending to one string: the constructor writes the base and the
 * command, and `add` puts further pairs behind it, in the order of the calls. `redactUrl` relies
 * on that layout to find where the command's name ends.
 */
#include "common/Query.h"

#include <fmt/format.h>

namespace vedo {
namespace {

constexpr std::string_view kCommandPrefix = "?command=";

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

Query::Query(const std::string& serviceUrl, std::string_view command)
    : url_(fmt::format("{}{}{}", serviceUrl, kCommandPrefix, percentEncode(command))) {}

Query& Query::add(std::string_view name, std::string_view value) {
    url_ += fmt::format("&{}={}", percentEncode(name), percentEncode(value));
    return *this;
}

Query& Query::add(std::string_view name, std::int64_t value) {
    return add(name, std::to_string(value));
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // Without the cast, a byte above 0x7F could be a negative number. "é", two bytes in
            // UTF-8, becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string redactUrl(std::string_view url) {
    auto end = url.find('?');
    if (end != std::string_view::npos && url.substr(end).starts_with(kCommandPrefix)) {
        // "x?command=login&username=a" is cut to "x?command=login". Without an "&" this is npos,
        // and the whole URL stays.
        end = url.find('&', end);
    }
    return std::string(url.substr(0, end));
}

}  // namespace vedo
