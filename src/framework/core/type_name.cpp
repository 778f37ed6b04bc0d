/*
 * Demangles a type's name and keeps what follows the last colon, so "vidovaro::Example" gives
 * "Example".
 */
#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vidovaro {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure it returns null and the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    const size_t scope = name.rfind(':');
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace vidovaro
