/*
 * Puts every answer into pending and runs it from deliverCallbacks(), so no handler is called from
 * inside the request that it belongs to. The id that login() accepted last is kept in
 * authorizedUser, which getCredentialState() compares with and revoke() clears.
 */
#include "platform/desktop/TestAppleSignIn.h"

#include "platform/TestSheet.h"
#include "platform/desktop/TestSignInSheet.h"

#include <utility>

namespace brackwell {

bool TestAppleSignIn::isSupported() const {
    return TestSheet::isAvailable();
}

void TestAppleSignIn::deliverCallbacks() {
    // The list is taken out first: a callback that asks for something more adds to a fresh list,
    // which waits for the next delivery.
    for (const auto& callback : std::exchange(pending, {})) {
        callback();
    }
}

void TestAppleSignIn::quickLogin(CredentialHandler /*onSuccess*/, ErrorHandler onError) {
    pending.emplace_back([onError = std::move(onError)] { onError(Error::NOT_HANDLED); });
}

void TestAppleSignIn::login(CredentialHandler onSuccess, ErrorHandler onError) {
    using enum TestSignInSheet::Outcome;
    TestSignInSheet::ask("Apple", [this, onSuccess, onError](auto outcome, const std::string& id) {
        if (outcome == SIGNED_IN) {
            authorizedUser = id;
            pending.emplace_back([onSuccess, id] { onSuccess({.userId = id}); });
        } else {
            pending.emplace_back([onError, outcome] { onError(outcome == FAILED ? Error::FAILED : Error::CANCELED); });
        }
    });
}

void TestAppleSignIn::getCredentialState(const std::string& userId, std::function<void(CredentialState)> onSuccess,
                                         ErrorHandler /*onError*/) {
    // Settled at the time of asking, so a revoke() before the delivery doesn't alter this answer.
    const CredentialState state = userId == authorizedUser ? CredentialState::AUTHORIZED : CredentialState::NOT_FOUND;
    pending.emplace_back([onSuccess = std::move(onSuccess), state] { onSuccess(state); });
}

void TestAppleSignIn::revoke() {
    authorizedUser.clear();
    if (onRevoked) {
        // A copy is queued, so a handler that is replaced before the delivery is still the one
        // called.
        pending.push_back(onRevoked);
    }
}

} // namespace brackwell
