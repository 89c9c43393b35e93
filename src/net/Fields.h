#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/GMMsgPackValue.h"

namespace vedo {

/// Read-only access to the map of a message or a web answer. A missing or mistyped field reads as
/// 0, false, "" or empty, and is never inserted. Cheap to copy.
///
///     const Fields room = message.readFields();
///     for (const Fields& player : room.maps("ps")) { seat(player.text("uid"), player.int64("m")); }
class Fields {
public:
    Fields();
    /// Looks at `map`, which must outlive this view and those taken from it.
    Fields(const GMValueMap& map);
    /// Takes `map` over; the views taken from this one keep it alive.
    Fields(GMValueMap&& map);

    bool empty() const { return map_->empty(); }
    bool has(const std::string& key) const { return map_->contains(key); }
    bool hasMap(const std::string& key) const { return value(key).isMap(); }
    bool hasList(const std::string& key) const { return value(key).isVector(); }

    bool flag(const std::string& key) const { return value(key).asBool(); }
    int integer(const std::string& key) const { return value(key).asInt(); }
    std::int64_t int64(const std::string& key) const { return value(key).asInt64(); }
    double number(const std::string& key) const { return value(key).asDouble(); }
    std::string text(const std::string& key) const { return value(key).asString(); }
    Fields map(const std::string& key) const { return nested(value(key)); }

    const GMValueVector& list(const std::string& key) const { return value(key).asValueVector(); }
    std::vector<int> integers(const std::string& key) const { return value(key).asValueVectorInt(); }
    std::vector<std::string> texts(const std::string& key) const { return value(key).asValueVectorString(); }
    /// The maps in the list under `key`; elements of other kinds are left out.
    std::vector<Fields> maps(const std::string& key) const;

    /// Whether a web answer says "status": 0. Comparing `integer` with 0 would pass a failed exchange too.
    bool succeeded() const { return text("status") == "0"; }

    const GMMsgPackValue& value(const std::string& key) const;
    const GMValueMap& all() const { return *map_; }

private:
    Fields nested(const GMMsgPackValue& element) const;

    std::shared_ptr<const GMValueMap> map_;
};

}  // namespace vedo
