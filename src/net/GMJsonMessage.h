#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/Fields.h"
#include "net/GMMsgPackValue.h"

namespace msgpack::v2 {
struct object;
}

namespace vedo {

/// A server message or a local notification: an event name and values that are read in order.
/// Reading past the last value gives 0, false, "" or an empty container.
class GMJsonMessage {
public:
    GMJsonMessage() = default;
    explicit GMJsonMessage(std::string name) : CMD(std::move(name)) {}

    /// The message in one frame, [sequence number, type, values...]; nothing, logged, if it is broken.
    static std::optional<GMJsonMessage> decode(std::string_view frame);

    /// The packed bytes of an outgoing request.
    const std::string& getBuffer() const { return Buffer; }
    void setBuffer(std::string bytes) { Buffer = std::move(bytes); }
    /// The event name: the type in decimal, "ext" and a command number, or a local name.
    const std::string& getCMD() const { return CMD; }
    void setCMD(std::string name) { CMD = std::move(name); }
    /// The server's sequence number.
    int getIndexMsg() const { return IndexMsg; }
    void setIndexMsg(int index) { IndexMsg = index; }

    GMMsgPackValue readValue() { return next(); }
    bool readBool() { return next().asBool(); }
    int readInt() { return next().asInt(); }
    std::int64_t readInt64() { return next().asInt64(); }
    float readFloat() { return next().asFloat(); }
    double readDouble() { return next().asDouble(); }
    std::string readUTF() { return next().asString(); }
    GMValueMap readValueMap() { return next().asValueMap(); }
    GMValueVector readValueVector() { return next().asValueVector(); }
    /// The next value as a map that stays valid without the message.
    Fields readFields() { return readValueMap(); }

    void writeValue(GMMsgPackValue value);
    void writeBool(bool value) { writeValue(value); }
    void writeFloat(float value) { writeValue(value); }
    void writeDouble(double value) { writeValue(value); }
    void writeInt(int value) { writeValue(value); }
    void writeInt64(std::int64_t value) { writeValue(value); }
    void writeUTF(std::string text) { writeValue(std::move(text)); }

private:
    using Packed = msgpack::v2::object;

    // Members, because a "cmd" key at any depth renames the message. They throw on a broken frame.
    void initWithData(const Packed& frame);
    GMMsgPackValue getValue(const Packed& packed);
    GMMsgPackValue getValueMap(const Packed& packed);
    GMMsgPackValue getValueVector(const Packed& packed);

    const GMMsgPackValue& next();

    std::string Buffer;
    std::string CMD;
    int IndexMsg = 0;
    GMValueVector values_;
    std::size_t cursor_ = 0;
};

}  // namespace vedo
