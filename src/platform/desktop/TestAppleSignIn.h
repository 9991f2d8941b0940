// What a desktop has in place of Sign in with Apple. A login is a test sheet, and its credential lasts for the run.
// In production it is not supported.
#pragma once

#include "platform/AppleSignInService.h"

#include <vector>

namespace brackwell {

class TestAppleSignIn : public AppleSignInService {
public:
    bool isSupported() const override;
    void deliverCallbacks() override;

    // Always fails, so that every login may choose its id.
    void quickLogin(CredentialHandler onSuccess, ErrorHandler onError) override;
    void login(CredentialHandler onSuccess, ErrorHandler onError) override;
    void getCredentialState(const std::string& userId, std::function<void(CredentialState)> onSuccess,
                            ErrorHandler onError) override;
    void setRevocationHandler(std::function<void()> handler) override { onRevoked = std::move(handler); }

    // As when a phone's owner withdraws the app's permission.
    void revoke();

private:
    std::string authorizedUser;
    std::function<void()> onRevoked;
    std::vector<std::function<void()>> pending;
};

} // namespace brackwell
