#pragma once

#include <utility>

namespace vedo {

/// Base of the services of which the program has one, made on first use.
template <class Service>
class Singleton {
public:
    /// The first call also runs `onCreate`, which may already use the instance.
    static Service& getInstance() {
        static Service instance;
        static bool firstRun = true;
        if (std::exchange(firstRun, false)) {
            static_cast<Singleton&>(instance).onCreate();
        }
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    virtual void onCreate() {}
};

}  // namespace vedo
