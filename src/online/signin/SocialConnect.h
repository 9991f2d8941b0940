// Ties a provider's identity to a player on the server, so that another device can find that player. When the identity
// belongs to another player already, the user chooses which of the two to keep.
#pragma once

#include "common/json/JSON.h"
#include "presentation/dialogs/PleaseWaitDialog.h"

namespace brackwell::SocialConnect {

inline constexpr const char* BUSY_TEXT = "Connecting...";

// Sends the ids that PlayerData holds. The chosen player is empty at first. The reply closes `busy`.
void connectToServer(const std::string& chosenPlayerId, PleaseWaitDialog::Handle busy);
// For the reply to "socialConnect", and to an "authenticate" that found its player.
bool connectToServerCallback(const std::string& request, const JSON& reply, bool success);
void connectChoiceCallback(const Dictionary& args);

// Tells the player that this device lacks the provider.
void showUnavailable(std::string_view providerName);

// The start-up reply's player has the last word on what is linked.
void reconcileProviders(const JSON& player);
void reconcileOwnAccount(const JSON& player);

} // namespace brackwell::SocialConnect
