// Sends the stored results while the app is idle, and applies what the server answers.
#include "engine/core/Log.h"
#include "engine/text/RichText.h"
#include "game/flow/SavedGame.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"
#include "shell/results/Rewards.h"
#include "shell/results/UnreportedResults.h"
#include "wordguess/WordGuess.h"
#include "wordguess/dialogs/WordGuessHistoryDialog.h"

namespace brackwell {
namespace {

// Only a reply of the word-guess type updates the statistics, the challenge date and the history,
// but the prize step at the end runs for any type. A reply without lastDailyChallengeDate keeps
// the current one.
void applyBonusGameResult(const JSON& reply) {
    if (reply.getValue("gameType", "") == WordGuess::GAME_TYPE) {
        PlayerData::wordGuessStats = reply.getJSON("wordGuessStats");
        Log::info("Setting wordGuessStats: {0}", PlayerData::wordGuessStats.ToString());
        PlayerData::setLastDailyChallengeDate(
            reply.getValue("lastDailyChallengeDate", PlayerData::lastDailyChallengeDate()));
        // The word-guess game may not exist by the time the answer arrives.
        if (WordGuess::instance) {
            WordGuess::instance->refreshCurrentStreakLabel();
        }
        WordGuessHistoryDialog::expireHistory();
    }
    Rewards::doDailyBonusStuffAfterDialogsClose(reply);
}

void applyGameResult(const JSON& request, const JSON& reply) {
    // A reply without xp leaves the value as it is. The same number is then copied to the current
    // player's Friend entry, so the two agree.
    PlayerData::xp = reply.getValue("xp", PlayerData::xp);
    if (const FriendPtr& player = Friend::currentPlayer) {
        player->xp = PlayerData::xp;
        player->setHighScores(reply.getJSON("highScores"));
    }
    MainMenu::instance->setAvatarIcon();
    // The game type and the single-player id are read from the request, as sent, while the rewards
    // come from the reply.
    Rewards::doStuffAfterDialogsClose(static_cast<GameType>(request.getValue("gameType", -1)),
                                      !request.getValue("singlePlayerGameId", "").empty(), reply);
}

} // namespace

UnreportedResults& Main::unreportedResults() {
    static UnreportedResults results;
    return results;
}

void Main::saveResultsForFutureReporting(const std::string& requestData) {
    // In the same save as the result: a game that outlived it could be continued, finished again and paid twice.
    Platform::preferences().deleteKey(SavedGame::PREFERENCE);
    // add() ends by saving the preferences, which also writes out the deletion above. The retry id
    // is read from the request itself, so storing the same request twice leaves one entry.
    unreportedResults().add(JSON(requestData).getValue("retryId", ""), requestData);
}

// Start-up data must be in, the menu showing or a word-guess game launched, nothing loading, the
// API idle, an entry due and the server thought reachable. The order matters: the menu is not
// touched until start-up data has arrived.
bool Main::canReportResults() {
    return MainMenu::didGetStartupData && (instance->mainMenu->isShowing() || WordGuess::isLaunched()) &&
           !Loading::isActive() && !APIManager::isBusy() && unreportedResults().nextDue() &&
           GameEnv::shouldBeAbleToReachServer();
}

void Main::reportUnreportedResults() {
    if (!canReportResults()) {
        return;
    }
    // A copy, because nextDue() points into the queue, and the callback removes or moves entries.
    // The pointer can't be null here, as canReportResults() has just tested it.
    const UnreportedResults::Entry entry = *unreportedResults().nextDue();
    instance->mainMenu->reportingResults->setActive(instance->mainMenu->isShowing());
    Log::info("Attempting to report game results: {0}", entry.retryId);
    // The id is captured by value, since the reply comes after this function has returned.
    const auto onReply = [retryId = entry.retryId](const std::string& requestData, const JSON& reply, bool success) {
        return unreportedResultsCallback(retryId, requestData, reply, success);
    };
    APIManager::callWithRawData(entry.requestData, {instance.get(), onReply});
}

// A failed call keeps its entry, moved to the back with a pause. A successful one drops it before
// the reply is looked at, so a result that the server refuses with a failedReason is not sent
// again.
bool Main::unreportedResultsCallback(const std::string& retryId, const std::string& requestData, const JSON& reply,
                                     bool success) {
    if (!success) {
        unreportedResults().putOff(retryId);
        return true;
    }
    unreportedResults().remove(retryId);
    // Stays on while other results are still queued.
    instance->mainMenu->reportingResults->setActive(!unreportedResults().isEmpty());

    const JSON request(requestData);
    // The events and messages of an answer are for whoever played the game, who may have signed out since.
    const bool isOwn = request.getValue("playerId", "") == PlayerData::playerId;
    // An answer that is empty or marked as already finished grants nothing, so no reward is shown
    // for it here.
    if (!reply || reply.getValue("isAlreadyFinished", false)) {
        return isOwn;
    }
    // The reason is shown even when another player is signed in now, but rewards are applied only
    // to the player who sent the request. Escaping keeps markup characters in the reason from
    // acting as rich text.
    if (const std::string reason = reply.getValue("failedReason", ""); !reason.empty()) {
        AlertDialog::showAlert(RichText::escape(reason), "Failed to Report Results");
    } else if (isOwn && request.getValue("command", "") == "finishBonusGame") {
        applyBonusGameResult(reply);
    } else if (isOwn) {
        applyGameResult(request, reply);
    }
    return isOwn;
}

} // namespace brackwell
