/*
 * Demangles a type's name through the C++ ABI, falling back on the raw name; the buffer is
 * malloc's, hence std::free.
 */
#include "common/json/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brackwell {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

} // namespace brackwell
