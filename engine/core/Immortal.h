#pragma once

namespace engine {

/// The one T, made on first use and never destroyed: for what a worker thread or another static's
/// destructor may still touch while the process exits.
template <class T>
T& immortal() {
    static union Storage {
        Storage() : value() {}
        ~Storage() {}  // NOLINT(modernize-use-equals-default): a defaulted one would be deleted
        T value;
    } storage;
    return storage.value;
}

}  // namespace engine
