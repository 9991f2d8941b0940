// Writes a number with a fixed count of decimals, culture-independently. The number is first taken to the digits
// that its type really holds (7 or 15) and then rounded half away from zero, so 2.0005 gives 2.001.
#pragma once

#include <string>

namespace brackwell {

// The value must be finite. A result of zero has no sign.
std::string toFixedPoint(float value, int decimals);
std::string toFixedPoint(double value, int decimals);

} // namespace brackwell
