/*
 * Links a sign-in to a player on the server, for Apple, Facebook and the own account alike. A
 * provider's id is sent by connectToServer(), and the reply either switches to a player, asks
 * which of two players to keep, or fails. The choice dialog sends the request again with the
 * chosen player's id. The own account sends its own request but shares the reply handler. The
 * reconcile functions bring the local sign-in state into line with a player record from the
 * server.
 */
#include "online/signin/SocialConnect.h"

#include "engine/core/Log.h"
#include "online/AnalyticsEvent.h"
#include "online/Screens.h"
#include "online/api/ServerLog.h"
#include "online/player/PlayerData.h"
#include "online/signin/AppleSignInFunctions.h"
#include "online/signin/BusyReply.h"
#include "online/signin/FBFunctions.h"
#include "online/signin/QYSignInFunctions.h"
#include "presentation/dialogs/AlertDialog.h"
#include "social/account/SocialConnectChoiceDialog.h"

namespace brackwell::SocialConnect {
namespace {

// What the shared reply handler needs to know of one provider, so that it can treat the three
// alike.
struct Provider {
    const char* name;
    // Null where the provider tells of its own failures.
    const char* failureMessage;
    void (*connected)();
    void (*disconnect)();
};

constexpr Provider APPLE{"apple", "Error while signing into Apple. Please try again.", AppleSignInFunctions::connected,
                         AppleSignInFunctions::disconnect};
constexpr Provider FACEBOOK{"facebook", "Error while connecting to Facebook. Please try again.", FBFunctions::connected,
                            FBFunctions::disconnect};
constexpr Provider OWN_ACCOUNT{"qy", nullptr, QYSignInFunctions::connected, QYSignInFunctions::disconnect};

// Works from the ids in the request, not from the current state, which may have changed since it
// was sent. Apple is tested first, and a request with neither id belongs to the own account.
const Provider& providerOf(const JSON& request) {
    if (!request.getValue("appleId", "").empty()) {
        return APPLE;
    }
    return request.getValue("fbId", "").empty() ? OWN_ACCOUNT : FACEBOOK;
}

void becomePlayer(const std::string& playerId, const Provider& provider, const JSON& reply) {
    ServerLog::logFormat("Setting playerId to {0} after social connect", playerId);
    PlayerData::switchToPlayer(playerId);
    AnalyticsEvent::send(fmt::format("{0}Connect", provider.name));
    // Compares addresses, which works because providerOf() returns references to these very
    // constants. Apple and Facebook ids were stored before the request, but the own login name
    // comes with the reply, and must be in place before connected() looks at it.
    if (&provider == &OWN_ACCOUNT) {
        PlayerData::qyLoginName = reply.getValue("loginName", "");
    }
    provider.connected();
    PlayerData::setIsSignedOut(false);
    Screens::refreshGame();
}

} // namespace

// The chosen id is empty on the first attempt, and names a player once the choice dialog has been
// answered. The ids are read from PlayerData, so the provider must have stored its own beforehand.
void connectToServer(const std::string& chosenPlayerId, PleaseWaitDialog::Handle busy) {
    APIManager::call(
        "socialConnect", afterClosing(std::move(busy), &connectToServerCallback),
        {{"chosenPlayerId", chosenPlayerId}, {"fbId", PlayerData::fbId}, {"appleId", PlayerData::appleId}});
}

// The cases are tested in order: a failed call, then an existing player, then a missing new one. A
// reply with an existingPlayerId therefore opens the choice even if it also has a newPlayerId.
bool connectToServerCallback(const std::string& request, const JSON& reply, bool success) {
    const Provider& provider = providerOf(APIManager::getRequestJSON(request));
    const std::string existingPlayerId = reply.getValue("existingPlayerId", "");
    const std::string newPlayerId = reply.getValue("newPlayerId", "");
    if (!success) {
        if (provider.failureMessage) {
            AlertDialog::showAlert(provider.failureMessage, "Connection Error");
        }
    } else if (!existingPlayerId.empty()) {
        SocialConnectChoiceDialog::showDialog(existingPlayerId, &connectChoiceCallback);
    } else if (newPlayerId.empty()) {
        Log::error("No newPlayerId in social connect/login response.");
        // The id was stored before the server answered, so it is dropped again when no player
        // comes of it.
        provider.disconnect();
    } else {
        becomePlayer(newPlayerId, provider, reply);
    }
    return true;
}

void connectChoiceCallback(const Dictionary& args) {
    const std::string choice = DictionaryExt::getValueWithDefault(args, "choice", "");
    // Cancelling drops both ids, whichever provider had asked. A choice that is none of the three
    // changes nothing.
    if (choice == SocialConnectChoiceDialog::CANCEL) {
        FBFunctions::disconnect();
        AppleSignInFunctions::disconnect();
    } else if (choice == SocialConnectChoiceDialog::DEVICE) {
        // Keeps the player now on this device, where the next case takes the one the server had
        // found.
        connectToServer(PlayerData::playerId, PleaseWaitDialog::show(BUSY_TEXT));
    } else if (choice == SocialConnectChoiceDialog::PREVIOUS) {
        connectToServer(DictionaryExt::getValueWithDefault(args, "existingPlayerId", ""),
                        PleaseWaitDialog::show(BUSY_TEXT));
    }
}

void showUnavailable(std::string_view providerName) {
    AlertDialog::showAlert(fmt::format("{0} <nobr>sign-in</nobr> isn't available on this device.", providerName),
                           "Unavailable");
}

// First drops a local id that the player record lacks, then adopts an id from the record if the
// device has none left. With a local Facebook id and a record that holds just an Apple id,
// Facebook is disconnected, which clears its id, and Apple is then adopted in the same call.
void reconcileProviders(const JSON& player) {
    const std::string fbId = player.getValue("fbId", "");
    const std::string appleId = player.getValue("appleId", "");
    const std::string loginName = player.getValue("qyLoginName", "");

    if (fbId.empty() && !PlayerData::fbId.empty()) {
        FBFunctions::disconnect();
    } else if (appleId.empty() && !PlayerData::appleId.empty()) {
        AppleSignInFunctions::disconnect();
    }

    // A device that still has a sign-in keeps it. Otherwise one is adopted, the own login before
    // Facebook and Facebook before Apple, and it is stored before connected() is called.
    if (PlayerData::qyLoginName.empty() && PlayerData::fbId.empty() && PlayerData::appleId.empty()) {
        if (!loginName.empty()) {
            PlayerData::qyLoginName = loginName;
            QYSignInFunctions::connected();
        } else if (!fbId.empty()) {
            PlayerData::fbId = fbId;
            FBFunctions::connected();
        } else if (!appleId.empty()) {
            PlayerData::appleId = appleId;
            AppleSignInFunctions::connected();
        }
    }
    Log::info("playerData.fbId: {0}, appleId: {1}, qyLoginName: {2}", fbId, appleId, loginName);
}

void reconcileOwnAccount(const JSON& player) {
    const JSON login = player.getJSON("loginData");
    // The record must name the same login as the device before its e-mail is taken over. Otherwise
    // the account counts as disconnected, though its name stays stored.
    if (login && login.getValue("login_name", "") == PlayerData::qyLoginName) {
        PlayerData::qyEmail = login.getValue("email", PlayerData::qyEmail);
    } else {
        QYSignInFunctions::disconnect();
    }
}

} // namespace brackwell::SocialConnect
