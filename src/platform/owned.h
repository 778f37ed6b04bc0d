#pragma once

#include <memory>

namespace vidovaro::platform {

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Owns an object of a C library, which the function `Release` frees.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace vidovaro::platform
