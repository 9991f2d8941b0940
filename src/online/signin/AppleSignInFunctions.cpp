/*
 * Runs Sign in with Apple through the platform service, whose callbacks are delivered from
 * update(). A login stores the user id and passes it to SocialConnect, which calls connected()
 * once the server has accepted it. At start, a stored id is checked with Apple before it counts as
 * connected.
 */
#include "online/signin/AppleSignInFunctions.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "online/Screens.h"
#include "online/player/PlayerData.h"
#include "online/signin/SocialConnect.h"
#include "platform/Platform.h"

namespace brackwell {

NAME_ENUM(AppleSignInService::CredentialState, REVOKED, AUTHORIZED, NOT_FOUND, TRANSFERRED);
NAME_ENUM(AppleSignInService::Error, UNKNOWN, CANCELED, INVALID_RESPONSE, NOT_HANDLED, FAILED);

DESCRIBE(AppleSignInFunctions) {}

void AppleSignInFunctions::awake() {
    instance = this;
    auto& service = Platform::service<AppleSignInService>();
    // Stays null on an unsupported device, which update() and login() both test for.
    appleSignInManager = service.isSupported() ? &service : nullptr;
    if (!appleSignInManager) {
        return;
    }
    service.setRevocationHandler(onCredentialsRevoked);
    // With a stored id, the answer arrives in onAppleCredentialState(). Without one, the state is
    // reset if there is a network.
    if (!PlayerData::appleId.empty()) {
        service.getCredentialState(PlayerData::appleId, onAppleCredentialState, errorCallback);
    } else if (Platform::isNetworkReachable()) {
        disconnect();
    }
}

void AppleSignInFunctions::update() {
    if (appleSignInManager) {
        appleSignInManager->deliverCallbacks();
    }
}

void AppleSignInFunctions::login() {
    if (!appleSignInManager) {
        SocialConnect::showUnavailable("Apple");
        return;
    }
    busy = PleaseWaitDialog::show(SocialConnect::BUSY_TEXT);
    // Tries the quick login first. Its failure isn't shown, but leads to the full login under the
    // same busy dialog.
    appleSignInManager->quickLogin(successCallback, fullLogin);
}

void AppleSignInFunctions::fullLogin(AppleSignInService::Error /*quickLoginError*/) {
    appleSignInManager->login(successCallback, errorCallback);
}

void AppleSignInFunctions::successCallback(const AppleSignInService::Credential& credential) {
    if (!credential.isAppleId) {
        busy.close();
        return;
    }
    // The social ids are cleared before the new one is set, because connectToServer() sends both
    // the Facebook and the Apple id.
    PlayerData::clearSocialIds();
    PlayerData::appleId = credential.userId;
    Log::info("Sign in with Apple login has completed with userId: {0}", credential.userId);
    SocialConnect::connectToServer("", busy);
}

// Serves the check at start as well as a failed login. It keeps the stored id, so a passing error
// doesn't forget the account.
void AppleSignInFunctions::errorCallback(AppleSignInService::Error error) {
    Log::info("Error signing in with Apple: {0}", enumName(error));
    busy.close();
    disconnected();
}

void AppleSignInFunctions::onAppleCredentialState(AppleSignInService::CredentialState state) {
    Log::info("User credential state is: {0}", enumName(state));
    // Every state but AUTHORIZED drops the id, including NOT_FOUND and TRANSFERRED.
    if (state == AppleSignInService::CredentialState::AUTHORIZED) {
        connected();
    } else {
        disconnect();
    }
}

void AppleSignInFunctions::onCredentialsRevoked() {
    Log::info("Apple credentials revoked");
    disconnect();
}

void AppleSignInFunctions::connected() {
    isConnected = true;
    Screens::refreshSignInButtons();
}

void AppleSignInFunctions::disconnected() {
    isConnected = false;
    Screens::refreshSignInButtons();
}

void AppleSignInFunctions::disconnect() {
    Log::info("Disconnected Apple");
    PlayerData::appleId.clear();
    disconnected();
}

} // namespace brackwell
