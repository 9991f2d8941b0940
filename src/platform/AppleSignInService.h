// The device's Sign in with Apple. Every handler waits for a call of deliverCallbacks.
#pragma once

#include <functional>
#include <string>

namespace brackwell {

class AppleSignInService {
public:
    enum class CredentialState { REVOKED, AUTHORIZED, NOT_FOUND, TRANSFERRED };
    enum class Error { UNKNOWN, CANCELED, INVALID_RESPONSE, NOT_HANDLED, FAILED };

    struct Credential {
        // A quick login may also find a saved password, which names no Apple user.
        bool isAppleId = true;
        std::string userId;
    };
    using CredentialHandler = std::function<void(const Credential& credential)>;
    using ErrorHandler = std::function<void(Error error)>;

    virtual ~AppleSignInService() = default;

    virtual bool isSupported() const = 0;
    virtual void deliverCallbacks() = 0;

    // With a credential that the device already holds.
    virtual void quickLogin(CredentialHandler onSuccess, ErrorHandler onError) = 0;
    // Asks for neither name nor e-mail address.
    virtual void login(CredentialHandler onSuccess, ErrorHandler onError) = 0;
    virtual void getCredentialState(const std::string& userId, std::function<void(CredentialState state)> onSuccess,
                                    ErrorHandler onError) = 0;
    virtual void setRevocationHandler(std::function<void()> onRevoked) = 0;
};

} // namespace brackwell
