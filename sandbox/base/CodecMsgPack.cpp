/*
 * Converts between Value and MessagePack bytes with the msgpack library. Packing walks the value
 * recursively into a growing buffer. Unpacking builds the library's objects first, under limits
 * taken from the size of the input, and then copies them into a Value. Malformed bytes and types
 * that convert does not accept both end as an empty optional.
 */
#include <msgpack.hpp>

#include "sandbox/base/Codec.h"

namespace sandbox {
namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

void pack(Packer& packer, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            packer.pack_nil();
            break;
        case Value::Kind::Bool:
            packer.pack(value.flag());
            break;
        case Value::Kind::Integer:
            // Picks the shortest encoding that holds the number, so 5 takes a single byte.
            packer.pack_int64(value.integer());
            break;
        case Value::Kind::Real:
            packer.pack_double(value.real());
            break;
        case Value::Kind::Text:
            packer.pack(value.text());
            break;
        case Value::Kind::List:
            // The header states the count in advance, so exactly that many items have to follow;
            // for a map it counts pairs.
            packer.pack_array(static_cast<std::uint32_t>(value.items().size()));
            for (const Value& item : value.items()) {
                pack(packer, item);
            }
            break;
        case Value::Kind::Map:
            packer.pack_map(static_cast<std::uint32_t>(value.fields().size()));
            for (const Field& field : value.fields()) {
                packer.pack(field.key);
                pack(packer, field.value);
            }
            break;
    }
}

/// Throws msgpack::type_error for what no request may hold.
Value convert(const msgpack::object& object) {
    switch (object.type) {
        case msgpack::type::NIL:
            return {};
        case msgpack::type::BOOLEAN:
            return object.via.boolean;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            // The library widens 32-bit floats when it unpacks them, so this member holds both
            // sizes.
            return object.via.f64;
        case msgpack::type::STR:
            return object.as<std::string>();
        case msgpack::type::ARRAY: {
            List items;
            for (const msgpack::object& item : object.via.array) {
                items.push_back(convert(item));
            }
            return items;
        }
        case msgpack::type::MAP: {
            Map fields;
            for (const msgpack::object_kv& pair : object.via.map) {
                // A key that is a number makes as throw, and the whole input is refused.
                fields.push_back({pair.key.as<std::string>(), convert(pair.val)});
            }
            return fields;
        }
        default:
            // Integers of either sign end up here. For binary data, extensions and unsigned
            // numbers from 2^63 up, as throws type_error.
            return object.as<std::int64_t>();
    }
}

}  // namespace

std::string toMsgPack(const Value& value) {
    msgpack::sbuffer buffer(256);
    Packer packer(buffer);
    pack(packer, value);
    return {buffer.data(), buffer.size()};
}

std::optional<Value> fromMsgPack(std::string_view bytes) {
    // Nothing inside can be longer than the bytes that hold it, whatever its header claims.
    const std::size_t most = bytes.size();
    // A five-byte input can claim an array of four billion items; with a limit of 5 it is refused.
    // The last limit is for nesting.
    const msgpack::unpack_limit limit(most, most, most, most, most, kMaxNesting);
    try {
        // Owns the unpacked objects, so it has to live until convert has copied them.
        msgpack::zone zone;
        return convert(msgpack::unpack(zone, bytes.data(), bytes.size(), nullptr, nullptr, limit));
    } catch (const msgpack::unpack_error&) {
        // Exceeded limits arrive here too, since their exceptions derive from unpack_error.
        return std::nullopt;
    } catch (const msgpack::type_error&) {
        return std::nullopt;
    }
}

}  // namespace sandbox
