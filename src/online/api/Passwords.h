// Keeps the password of a request (its member "pw") out of the log, whether the request or the server quotes it.
#pragma once

#include <string>
#include <string_view>

namespace brackwell {

class JSON;

namespace Passwords {

inline constexpr std::string_view WITHHELD = "(withheld)";

// Both also take a request text that is damaged.
bool occursIn(std::string_view requestText);
std::string requestForLog(std::string_view requestText);

std::string errorForLog(const std::string& serverError, const JSON& request);

} // namespace Passwords
} // namespace brackwell
