// The ways into the word-guess screen: a game that the server starts, an offline one, and a stored or past one.
#include "engine/templates/Templates.h"
#include "engine/text/RichText.h"
#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/NumberTier.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/widgets/Layers.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/flyers/IconFlyer.h"
#include "shell/menu/MainMenu.h"
#include "social/store/CurrencyGrantDialog.h"
#include "wordguess/WordGuess.h"

namespace brackwell {

WordGuess& Main::instantiateWordGuess() {
    if (!WordGuess::isLaunched()) {
        Templates::instantiate(instance->wordGuessScreenTemplate, *Layers::uiParent(Layers::UI::UI_0));
        instance->mainMenu->hide();
    }
    return *WordGuess::instance;
}

void Main::closeWordGuess() {
    if (WordGuess::isLaunched()) {
        WordGuess::instance->cleanup();
        instance->mainMenu->show();
    }
}

void Main::startNewWordGuessGame(bool isOffline) {
    WordGuess& screen = instantiateWordGuess();
    if (isOffline) {
        screen.startGame({}, {}, true);
    } else {
        startWordGuessOnServer(false);
    }
}

void Main::continueWordGuessGame() {
    instantiateWordGuess().startGame({}, storedGame, false);
}

Task<> Main::startWordGuessOnServer(bool showLoading) {
    const bool isDaily = WordGuess::isDailyBonusAvailable();
    Dictionary request{{"clientDate", isDaily ? WordGuess::dailyBonusClientDate() : ""},
                       {"gameType", WordGuess::GAME_TYPE},
                       {"currency", enumName(PlayerStat::coins)}};
    if (!isDaily && NumberTier::wagerTiers.size() > WordGuess::WAGER_TIER_INDEX) {
        request["wagerTier"] = NumberTier::wagerTiers[WordGuess::WAGER_TIER_INDEX].tier;
    }
    if (showLoading) {
        co_await Loading::show();
    }
    APIManager::call("startBonusGame", &startBonusGameCallback, std::move(request));
}

bool Main::startBonusGameCallback(const std::string& request, const JSON& reply, bool success) {
    Loading::hide();
    if (!success || !reply) {
        AlertDialog::showAlert("Failed to start game.\nUnexpected error.", "Error",
                               [](const Dictionary&) { instance->mainMenu->getStartupData(false); });
        closeWordGuess();
        return true;
    }
    // The last game's prize may still be in the air or in its dialog, with a balance that is older than this one.
    IconFlyer::cleanupAllFlyingIcons();
    PlayerData::setStatBalanceFromResponse(reply);
    if (reply.hasKey("balance")) {
        CurrencyGrantDialog::updateOpenGrants(PlayerStat::coins, PlayerData::getBalance(PlayerStat::coins));
    }
    if (const std::string reason = reply.getValue("failedReason", ""); !reason.empty()) {
        AlertDialog::showAlert(RichText::escape(reason), "Failed to Start Game");
        PlayerData::setLastDailyChallengeDate(
            reply.getValue("lastDailyChallengeDate", PlayerData::lastDailyChallengeDate()));
        closeWordGuess();
        return true;
    }
    // Until the game has a snapshot, a kill would lose a game paid for.
    UnsettledCalls::keepUntilStored(request, reply.getValue("id", ""));
    instantiateWordGuess().startGame(reply, {}, false);
    return true;
}

} // namespace brackwell
