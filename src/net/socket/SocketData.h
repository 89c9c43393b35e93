#pragma once

#include <string_view>
#include <vector>

namespace vedo {

/// The payload of one frame.
class SocketData {
public:
    virtual ~SocketData() = default;

    virtual bool initFromBytes(const std::vector<char>& source, int length) = 0;
    virtual void getBytes(std::vector<char>& destination) const = 0;
    virtual void printDebug() = 0;
};

/// A payload held in memory.
class SocketDataHandle final : public SocketData {
public:
    explicit SocketDataHandle(std::string_view bytes = {}) : bytes_(bytes.begin(), bytes.end()) {}

    /// Takes the first `length` bytes of `source`.
    bool initFromBytes(const std::vector<char>& source, int length) override;
    void getBytes(std::vector<char>& destination) const override { destination = bytes_; }
    /// Prints nothing: a payload may hold the password.
    void printDebug() override {}

private:
    std::vector<char> bytes_;
};

}  // namespace vedo
