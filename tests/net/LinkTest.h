#pragma once

#include "Wire.h"
#include "support/ServicesTest.h"

namespace vedo::test {

/// The game's connection against a real loopback socket.
class LinkTest : public ServicesTest {
protected:
    ~LinkTest() override { connection.disconnectToServer(); }

    /// Waits for a connect that is under way, and for the login request that follows it.
    Peer acceptLogin() {
        runUntil([&] { return connection.isConnected(); });
        Peer accepted = server.accept();
        loginRequest = accepted.receive();
        return accepted;
    }

    Peer connect() {
        connection.connectToServer(LoopbackServer::kHost, server.port());
        return acceptLogin();
    }

    GMConnection& connection = GMConnection::getInstance();
    LoopbackServer server;
    std::string loginRequest;
};

}  // namespace vedo::test
