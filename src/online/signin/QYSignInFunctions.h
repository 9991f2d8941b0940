// The game's own account: signing in with a login name and password, recovering a login, and reading the replies to the
// forms that create and update one. A password goes into its request and is kept nowhere.
#pragma once

#include "common/json/JSON.h"
#include "engine/scene/Component.h"

namespace brackwell {

class QYSignInFunctions : public Component {
public:
    static inline bool isConnected = false;

    static void login(const std::string& loginName, const std::string& pw);
    static void recoverPassword(const std::string& email);
    // Whether the server granted the request, whose login is then the player's. Otherwise it has shown why not.
    static bool validateCallback(const std::string& request, const JSON& reply, bool success);

    static void connected();
    // Leaves the login name, and does not refresh the buttons.
    static void disconnect();

private:
    void awake() override;

    static bool loginCallback(const std::string& request, const JSON& reply, bool success);
    static bool forgotPasswordCallback(const std::string& request, const JSON& reply, bool success);
    static void existingEmailConfirmCallback(const Dictionary& dialogArgs);
    static void showSignInDialogAfterAlert(const Dictionary& dialogArgs);
};

} // namespace brackwell
