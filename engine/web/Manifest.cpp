#include "engine/web/Manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFiles = 10'000;
constexpr std::uint64_t kMaxPackBytes = std::uint64_t{1} << 30U;
constexpr std::size_t kSha256Digits = 64;

std::optional<Manifest::File> parseFile(const rapidjson::Value& entry) {
    std::string hash = json::text(json::member(entry, "sha256"));
    std::transform(hash.begin(), hash.end(), hash.begin(),
                   [](unsigned char digit) { return static_cast<char>(std::tolower(digit)); });
    const rapidjson::Value& size = json::member(entry, "size");
    if (hash.size() != kSha256Digits || hash.find_first_not_of("0123456789abcdef") != std::string::npos ||
        !size.IsUint64()) {
        return std::nullopt;
    }
    return Manifest::File{hash, size.GetUint64(), json::member(entry, "compressed").IsTrue()};
}

}  // namespace

std::optional<Manifest> Manifest::parse(std::string_view text) {
    const auto document = json::parse(text);
    const auto field = [&document](const char* name) { return json::text(json::member(document, name)); };
    Manifest manifest{field("version"), field("packageUrl"), field("remoteManifestUrl"),
                      field("remoteVersionUrl")};
    if (manifest.version.empty()) {
        return std::nullopt;
    }

    const rapidjson::Value& assets = json::member(document, "assets");
    if (assets.IsNull()) {
        return manifest;
    }
    if (!assets.IsObject() || assets.MemberCount() > kMaxFiles) {
        return std::nullopt;
    }
    std::uint64_t room = kMaxPackBytes;
    for (const auto& [key, entry] : assets.GetObject()) {
        const std::string name = json::text(key);
        const auto file = parseFile(entry);
        if (!file || file->size > room || !files::staysInFolder(name) || name.back() == '/') {
            return std::nullopt;
        }
        room -= file->size;
        manifest.files[name] = *file;
    }
    return manifest;
}

std::string Manifest::urlOf(const std::string& name) const {
    std::string url = packageUrl.ends_with('/') ? packageUrl : packageUrl + '/';
    for (const char letter : name) {
        const auto byte = static_cast<unsigned char>(letter);
        if ((byte < 0x80 && std::isalnum(byte) != 0) ||
            std::string_view("/-._~").find(letter) != std::string_view::npos) {
            url += letter;
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

}  // namespace engine
