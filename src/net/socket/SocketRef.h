#pragma once

#include <atomic>
#include <memory>

namespace vedo {

/// Base of the objects that the main thread shares with the socket's threads. Each thread holds a
/// reference, so an object that its owner has let go lives until the thread has finished.
class SocketRef {
public:
    SocketRef() = default;
    SocketRef(const SocketRef&) = delete;
    SocketRef& operator=(const SocketRef&) = delete;
    virtual ~SocketRef() = default;

    void retain() { ++count_; }
    void release() {
        if (--count_ == 0) {
            std::default_delete<SocketRef>()(this);
        }
    }

private:
    std::atomic<int> count_ = 1;
};

struct SocketRefRelease {
    void operator()(SocketRef* object) const { object->release(); }
};

/// Owns one reference to a `SocketRef`.
template <class T>
using SocketPtr = std::unique_ptr<T, SocketRefRelease>;

template <class T>
SocketPtr<T> makeSocketRef() {
    return SocketPtr<T>(std::make_unique<T>().release());
}

/// One more reference to `object`, which may be null.
template <class T>
SocketPtr<T> retained(T* object) {
    if (object) {
        object->retain();
    }
    return SocketPtr<T>(object);
}

}  // namespace vedo
