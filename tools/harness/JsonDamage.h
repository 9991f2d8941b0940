// Damages a JSON text in the ways that a faulty peer or disk might, and keeps it well-formed.
#pragma once

#include <string>

namespace brackwell {

// Gives one value another type, an extreme size or another value's content, or takes one member away. The change
// follows from the seed. A text without a value in it comes back as it is.
std::string damageJson(std::string text, unsigned seed);

} // namespace brackwell
