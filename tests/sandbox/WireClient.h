#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/accounts/Protocol.h"
#include "sandbox/base/Clock.h"
#include "sandbox/base/Codec.h"

namespace sandbox {

/// Empty unless the answer is an HTTP 200. With a body it is a POST.
std::string fetch(const std::string& webHost, const std::string& target, const std::string& token = "",
                  const std::string& body = "");
std::string fetch(const Sandbox& box, const std::string& target, const std::string& token = "",
                  const std::string& body = "");
Value fetchJson(const Sandbox& box, const std::string& target, const std::string& token = "",
                const std::string& body = "");
/// The "data" of a login.
Value webLogin(const std::string& webHost, const std::string& userName,
               const std::string& password = "demo123");
Value webLogin(const Sandbox& box, const std::string& userName, const std::string& password = "demo123");

/// A bare game client on a blocking socket. It checks the sequence numbers of all it receives.
class WireClient {
public:
    /// Connects without logging in.
    explicit WireClient(int port);
    WireClient(Sandbox& box, int serverId);
    WireClient(Sandbox& box, const std::string& userName, int serverId = 1);
    WireClient(const WireClient&) = delete;
    ~WireClient();

    void sendRaw(const std::string& bytes) const;
    void sendPayload(const std::string& payload) const;
    void sendLogin(const std::string& userName, const std::string& info, const std::string& signature) const;

    // Each of these returns when the server has dealt with the request.
    void request(int requestType, List values);
    void toPlugin(int command, Map fields = {}, const char* plugin = "channelPlugin");
    void toTable(int command, Map fields = {});
    void join(int roomId);
    void createTable(int seats);
    void play(Move move);

    /// Reads whatever the server has sent so far. False when it has closed the link.
    bool catchUp();
    /// Reads to the end of the stream, which the server must be about to close.
    void readToEnd();
    /// Whether the server has closed the link, without waiting or reading.
    bool isClosed() const;
    /// The events with that "cmd" since the last forget().
    List events(int command);
    Value last(int command);
    /// The values of the last message of that type.
    Value lastAnswer(int messageType);
    std::vector<int> commands();
    void forget();

    std::uint64_t framesSent() const { return framesSent_; }
    std::uint64_t framesReceived() const { return sequence_; }

    int room = 0;

private:
    std::optional<Value> receive();
    std::optional<std::string> read(std::size_t size) const;

    int socket_;
    mutable std::uint64_t framesSent_ = 0;
    std::int64_t sequence_ = 0;
    bool ended_ = false;
    List inbox_;
};

}  // namespace sandbox
