#pragma once

namespace engine {

/// A service of the phone that reports to one listener, on the main thread.
template <typename Listener>
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual void start() = 0;

    /// Not owned: the listener stays alive for as long as it is set.
    void setListener(Listener* listener) { listener_ = listener; }

protected:
    /// May be null.
    Listener* listener() const { return listener_; }

private:
    Listener* listener_ = nullptr;
};

}  // namespace engine
