/*
 * Puts up a test sheet with a text field and two choices, and turns its answer into an outcome and
 * an id.
 */
#include "platform/desktop/TestSignInSheet.h"

#include "platform/TestSheet.h"

namespace brackwell::TestSignInSheet {
namespace {

// These labels are both what the sheet shows and what its answer is compared with, so the two must
// differ.
constexpr const char* SIGN_IN = "Use This Id";
constexpr const char* FAIL = "Fail";

} // namespace

void ask(const std::string& serviceName, std::function<void(Outcome, const std::string&)> onAnswer) {
    TestSheet::ask({.title = "Test Sign-In",
                    .message = "This is not " + serviceName + ", and nothing is sent there. Make up a user id.",
                    .choices = {SIGN_IN, FAIL},
                    .placeholder = "Any user id"},
                   [onAnswer = std::move(onAnswer)](const TestSheet::Answer& answer) {
                       if (answer.choice == SIGN_IN) {
                           onAnswer(Outcome::SIGNED_IN, answer.text);
                       } else {
                           // A choice that is neither label counts as cancelled. The typed text is
                           // passed on for SIGNED_IN alone.
                           onAnswer(answer.choice == FAIL ? Outcome::FAILED : Outcome::CANCELLED, "");
                       }
                   });
}

} // namespace brackwell::TestSignInSheet
