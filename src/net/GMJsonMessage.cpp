/*
 * Turns a MessagePack frame into a message whose values are read one after another. decode unpacks
 * the frame into temporary objects; initWithData then takes the header and copies the payload,
 * descending through getValue, getValueMap and getValueVector. Malformed input throws along the
 * way and decode catches it, so the caller gets a complete message or nothing. The same descent
 * can rename the message, because a "cmd" entry in a map sets its command.
 */
#include "net/GMJsonMessage.h"

#include <msgpack/adaptor/int.hpp>
#include <msgpack/object.hpp>
#include <msgpack/unpack.hpp>

#include <span>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/stage/Stage.h"

namespace vedo {
namespace {

constexpr std::size_t kHeaderElements = 2;

void raiseAlarm(const std::string& text) {
    engine::log::warn("{}", text);
    if (auto* stage = engine::Stage::current()) {
        stage->showMessageBox(text, "Error");
    }
}

/// Texts are copied out before the frame goes away, so the unpacker need not copy them too.
bool referToFrame(msgpack::type::object_type /*type*/, std::size_t /*size*/, void* /*context*/) {
    return true;
}

/// The result is valid until the next call, which reuses its memory.
msgpack::object unpack(std::string_view frame) {
    thread_local msgpack::zone memory;
    memory.clear();
    // Every element takes at least a byte, so no honest count exceeds the size of the frame.
    const std::size_t size = frame.size();
    // A map entry takes at least two bytes, hence half the size: a 100-byte frame may claim at
    // most 50 entries, and a larger claim throws.
    const msgpack::unpack_limit limit(size, size / 2, size, size, size, kMaxValueDepth);
    return msgpack::unpack(memory, frame.data(), size, referToFrame, nullptr, limit);
}

std::string textOf(const msgpack::object& key) {
    switch (key.type) {
        case msgpack::type::STR:
            return {key.via.str.ptr, key.via.str.size};
        case msgpack::type::BIN:
            return {key.via.bin.ptr, key.via.bin.size};
        default:
            // Ends the decoding of the whole frame, not just of this map.
            throw std::runtime_error("a map key is not a text");
    }
}

}  // namespace

std::optional<GMJsonMessage> GMJsonMessage::decode(std::string_view frame) {
    try {
        const msgpack::object top = unpack(frame);
        if (top.is_nil()) {
            raiseAlarm("quorvin :: msgpack :: is_nil");
        } else if (top.type != msgpack::type::ARRAY) {
            throw std::runtime_error("it is not an array");
        } else if (top.via.array.size <= kHeaderElements) {
            // A header alone is refused: 2 elements give no message, 3 give one with a single
            // value.
            raiseAlarm("quorvin :: msgpack :: size < 2");
        } else {
            GMJsonMessage message;
            message.initWithData(top);
            return message;
        }
    } catch (const std::exception& failure) {
        engine::log::warn("Dropped a frame of {} bytes: {}", frame.size(), failure.what());
    }
    return std::nullopt;
}

void GMJsonMessage::initWithData(const Packed& frame) {
    const auto& elements = frame.via.array;
    setIndexMsg(elements.ptr[0].as<int>());
    // Has to come before the payload is read, since a "cmd" entry there replaces it: [12, 5,
    // {"cmd": 5013}] ends with index 12 and command "ext5013".
    setCMD(std::to_string(elements.ptr[1].as<int>()));
    values_.resize(elements.size - kHeaderElements);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = getValue(elements.ptr[kHeaderElements + i]);
    }
}

GMMsgPackValue GMJsonMessage::getValue(const Packed& packed) {
    switch (packed.type) {
        case msgpack::type::BOOLEAN:
            return packed.via.boolean;
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
            return packed.as<std::int64_t>();
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            // msgpack-c keeps both widths in f64, so one branch reads either; the result has float
            // precision.
            return static_cast<float>(packed.via.f64);
        case msgpack::type::STR:
            return textOf(packed);
        case msgpack::type::ARRAY:
            return getValueVector(packed);
        case msgpack::type::MAP:
            return getValueMap(packed);
        default:
            // Nil, binary and extension values become an empty value, which keeps the later ones
            // in their positions.
            return {};
    }
}

GMMsgPackValue GMJsonMessage::getValueMap(const Packed& packed) {
    GMValueMap map;
    for (const auto& entry : std::span(packed.via.map.ptr, packed.via.map.size)) {
        std::string key = textOf(entry.key);
        GMMsgPackValue value = getValue(entry.val);
        // Maps at any depth come through here, so the last "cmd" read decides the command.
        if (key == std::string_view("cmd")) {
            setCMD("ext" + std::to_string(value.asInt()));
        }
        // Of duplicate keys, the first keeps its value.
        if (const auto [place, isNew] = map.try_emplace(std::move(key)); isNew) {
            place->second = std::move(value);
        }
    }
    return map;
}

GMMsgPackValue GMJsonMessage::getValueVector(const Packed& packed) {
    GMValueVector vector;
    vector.reserve(packed.via.array.size);
    for (const auto& element : std::span(packed.via.array.ptr, packed.via.array.size)) {
        // Most lists are of cards, and making those in place costs a fraction of assigning them.
        if (element.type == msgpack::type::POSITIVE_INTEGER) {
            vector.emplace_back(element.as<std::int64_t>());
        } else {
            vector.emplace_back() = getValue(element);
        }
    }
    return vector;
}

void GMJsonMessage::writeValue(GMMsgPackValue value) {
    values_.emplace_back() = std::move(value);
}

const GMMsgPackValue& GMJsonMessage::next() {
    static const GMMsgPackValue kNone;
    // Each read advances the cursor, so values must be taken in the order they were sent. Past the
    // end the cursor stays put and the shared empty value comes back.
    return cursor_ < values_.size() ? values_[cursor_++] : kNone;
}

}  // namespace vedo
