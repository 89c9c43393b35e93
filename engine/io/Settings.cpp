/*
 * Keeps flags and texts in a map that mirrors settings.json. Each call goes through store(), which
 * loads the file the first time and again when the writable folder changes; reads are answered
 * from memory, and a change rewrites the whole file. saved_ records whether the file has caught
 * up, so a failed save is tried again by the next set or flush.
 */
#include "engine/io/Settings.h"

#include <rapidjson/prettywriter.h>

#include <map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine::settings {
namespace {

using Value = std::variant<bool, std::string>;

class Store {
public:
    Store() = default;
    explicit Store(std::string path) : path_(std::move(path)) {
        if (files::exists(path_)) {
            load();
        }
    }

    const std::string& path() const { return path_; }

    template <typename T>
    T get(const std::string& key, const T& fallback) const {
        const auto found = values_.find(key);
        const T* value = found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
        return value != nullptr ? *value : fallback;
    }

    void set(const std::string& key, const Value& value) {
        // An equal value is not marked as a change, but flush still runs and retries an earlier
        // failed save.
        if (const auto found = values_.find(key); found == values_.end() || found->second != value) {
            values_[key] = value;
            saved_ = false;
        }
        flush();
    }

    bool flush() {
        // Nothing is written while saved_ is true; a failed write leaves it false.
        saved_ = saved_ || files::write(path_, toJson());
        return saved_;
    }

private:
    void load() {
        // An unreadable file becomes an empty text, which is no object and so counts as corrupt.
        const auto document = json::parse(files::read(path_).value_or(""));
        if (!document.IsObject()) {
            log::error("The settings in {} are corrupt; starting with the defaults", path_);
            return;
        }
        for (const auto& [key, value] : document.GetObject()) {
            // Numbers, null, arrays and objects are skipped, so the next save leaves them out.
            if (value.IsBool()) {
                values_[json::text(key)] = value.GetBool();
            } else if (value.IsString()) {
                values_[json::text(key)] = json::text(value);
            }
        }
    }

    std::string toJson() const {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter writer(buffer);
        writer.StartObject();
        for (const auto& [key, value] : values_) {
            // The lengths are passed because a text may contain zero bytes.
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            if (const auto* text = std::get_if<std::string>(&value)) {
                writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
            } else {
                writer.Bool(std::get<bool>(value));
            }
        }
        writer.EndObject();
        return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
    }

    std::string path_;
    std::map<std::string, Value> values_;
    bool saved_ = true;
};

/// Follows the writable folder, which a test may move.
Store& store() {
    static Store current;
    // The first Store has an empty path, which never matches, so the first call loads.
    if (std::string path = files::writableFolder() + "settings.json"; path != current.path()) {
        current = Store(std::move(path));
    }
    return current;
}

}  // namespace

bool getBool(const std::string& key, bool fallback) {
    return store().get(key, fallback);
}

std::string getString(const std::string& key, const std::string& fallback) {
    return store().get(key, fallback);
}

void setBool(const std::string& key, bool value) {
    store().set(key, value);
}

void setString(const std::string& key, const std::string& value) {
    store().set(key, value);
}

bool flush() {
    return store().flush();
}

}  // namespace engine::settings
