/*
 * Takes a link from connecting to its end. `connectTo` makes the adapters and starts a thread that
 * connects; `updateConnection` starts the adapters once that succeeds; `processMessage` then
 * reports status changes and frames to the callbacks. Dropping a link raises `currentAttempt_`, by
 * which work begun for an older link finds out that it is stale.
 */
#include "net/socket/SocketClient.h"

#include <thread>

namespace vedo {

SocketClient::~SocketClient() {
    clearAdapter();
}

void SocketClient::connectTo(const std::string& host, int port) {
    const std::lock_guard lock(adapterMutex_);
    abandonLink();
    createAdapter();
    status_.clear();
    setStatus(SocketStatus::CONNECTING, true);
    // The thread gets its own reference and its own copy of the host and port, so it depends on
    // neither the owner nor the caller's arguments.
    std::thread([self = retained(this), attempt = Attempt{currentAttempt_, host, port}] {
        self->updateConnection(attempt);
    }).detach();
}

void SocketClient::updateConnection(const Attempt& attempt) {
    const bool connected = connectThread(attempt);
    const std::lock_guard lock(adapterMutex_);
    // The link was closed or replaced while this thread was connecting. The adapters and the
    // socket now belong to the newer attempt and must be left alone.
    if (!isCurrent(attempt.number)) {
        return;
    }
    if (connected) {
        // The adapters need the socket before their threads start to use it.
        attachSocket();
        sender_->start();
        receiver_->start();
        setStatus(SocketStatus::CONNECTED, true);
    } else {
        closeSocket();
        setStatus(SocketStatus::CONNECT_FAILED, true);
    }
}

void SocketClient::closeClient() {
    const std::lock_guard lock(adapterMutex_);
    abandonLink();
    // Changes not yet reported are forgotten, so the listener next hears of `NONE` to `CLOSED`
    // alone.
    status_.clear();
    setStatus(SocketStatus::CLOSED, true);
}

void SocketClient::abandonLink() {
    ++currentAttempt_;
    clearAdapter();
    closeSocket();
}

void SocketClient::clearAdapter() {
    if (sender_) {
        // Releasing is not enough, because a running thread holds a reference of its own; `stop`
        // is what asks it to end.
        sender_->stop();
        receiver_->stop();
    }
    sender_.reset();
    receiver_.reset();
}

void SocketClient::sendMessage(SocketPayload payload) {
    if (sender_) {
        sender_->pushSendMessage(std::move(payload));
    }
}

void SocketClient::processMessage() {
    processEvent();
    // A link that came up just now is announced by the next call, before any of its frames.
    if (getStatus() != SocketStatus::CONNECTED || !receiver_ || (onStatus_ && status_.hasPending())) {
        return;
    }
    // Looked at before draining, so that the last frames of a dying link are still delivered.
    const bool broken = !receiver_->isRunning();
    const auto link = currentAttempt_;
    processRecvMessage();
    // A callback may have closed the link or opened another one, which must not be reported as
    // lost.
    if (broken && isCurrent(link)) {
        processSocketError();
    }
}

void SocketClient::processEvent() {
    if (!onStatus_) {
        return;
    }
    std::vector<SocketStatusEvent> changes;
    status_.popAllStatus(changes);
    for (const auto& change : changes) {
        onStatus_(SocketEvent::STATUS, change);
    }
}

void SocketClient::processRecvMessage() {
    if (!onData_) {
        return;
    }
    std::vector<SocketPayload> payloads;
    receiver_->popAllMessage(payloads);
    // The status would not tell that a callback closed the link: its successor may be up already.
    const auto link = currentAttempt_;
    for (const auto& payload : payloads) {
        // Frames left from a link that a callback has just closed are dropped.
        if (isCurrent(link)) {
            onData_(SocketEvent::MESSAGE, payload.get());
        }
    }
}

void SocketClient::processSocketError() {
    const std::lock_guard lock(adapterMutex_);
    abandonLink();
    // The status is not cleared first, so the event reads `CONNECTED` to `LOST`. It is delivered
    // by the next `processMessage`, as this one has already reported its events.
    setStatus(SocketStatus::LOST, true);
}

SocketTraffic SocketClient::traffic() const {
    const std::lock_guard lock(adapterMutex_);
    SocketTraffic traffic;
    traffic.connecting = getStatus() == SocketStatus::CONNECTING;
    traffic.open = getStatus() == SocketStatus::CONNECTED;
    traffic.pumpPending = status_.hasPending();
    if (traffic.open && receiver_) {
        traffic.framesQueued = sender_->pool().total();
        traffic.framesReceived = receiver_->pool().total();
        // A receiver that has stopped counts as pending work, because the next pump has its loss
        // to report.
        traffic.pumpPending = traffic.pumpPending || receiver_->pool().size() > 0 || !receiver_->isRunning();
    }
    return traffic;
}

}  // namespace vedo
