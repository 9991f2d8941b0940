// The test sheet that both of the desktop's sign-in services show: any id may be typed, or a failure chosen.
#pragma once

#include <functional>
#include <string>

namespace brackwell::TestSignInSheet {

enum class Outcome { SIGNED_IN, CANCELLED, FAILED };

void ask(const std::string& serviceName, std::function<void(Outcome outcome, const std::string& userId)> onAnswer);

} // namespace brackwell::TestSignInSheet
