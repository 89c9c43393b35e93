#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* resource) const {
        Release(resource);  // NOLINT(cppcoreguidelines-no-malloc)
    }
};

/// Owns a resource of a C library, given the function that frees it.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace engine
