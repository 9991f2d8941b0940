// The Apple side of signing in: it gets a user id from the platform, hands it to SocialConnect, and lets go of it when
// Apple withdraws it. The scene holds one for the whole run.
#pragma once

#include "engine/scene/Component.h"
#include "platform/AppleSignInService.h"
#include "presentation/dialogs/PleaseWaitDialog.h"

namespace brackwell {

class AppleSignInFunctions : public Component {
public:
    static inline Ref<AppleSignInFunctions> instance;
    static inline bool isConnected = false;

    static void login();
    static void connected();
    static void disconnected();
    // Also forgets the id.
    static void disconnect();

private:
    void awake() override;
    void update() override;

    static void fullLogin(AppleSignInService::Error quickLoginError);
    static void successCallback(const AppleSignInService::Credential& credential);
    static void errorCallback(AppleSignInService::Error error);
    static void onAppleCredentialState(AppleSignInService::CredentialState state);
    static void onCredentialsRevoked();

    // Null where the platform has no Sign in with Apple.
    static inline AppleSignInService* appleSignInManager = nullptr;
    static inline PleaseWaitDialog::Handle busy;
};

} // namespace brackwell
