// The name of a type as the source spells it, for log lines.
#pragma once

#include <string>
#include <typeinfo>

namespace brackwell {

std::string typeName(const std::type_info& type);

} // namespace brackwell
