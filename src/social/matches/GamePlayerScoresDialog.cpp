/*
 * Shows who played a match, from a reply that is kept per match id so that a second opening needs
 * no new call. show() only queues the dialog with its arguments. init() reads them back and takes
 * either the kept reply or a fresh one, and both ways end in showPlayers(). That method builds the
 * rows and picks the opponent whom rematchClicked() later passes on, together with the seed and
 * the type of the board.
 */
#include "social/matches/GamePlayerScoresDialog.h"

#include "common/random/LinearCongruentialRandomizer.h"
#include "common/random/Random.h"
#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "online/api/APIManager.h"
#include "online/player/Friend.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/list/ListStatus.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"
#include "social/history/GameHistoryDialog.h"
#include "social/matches/GamePlayerScoreListItem.h"
#include "social/newgame/NewGameSimpleDialog.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(GamePlayerScoresDialog) {
    BASE(DialogScript);
    FIELDS(headerLabel, listStatus, playerScoreTemplate, progressiveTimeTemplate, unfinishedMatchInfo);
    FIELDS(playAgainButtons, rematchButton, rematchButtonLabel, rematchUnavailable);
    HANDLERS(rematchClicked, singlePlayerClicked, closeClicked);
}

// The keys must match those that init() reads. A key that differs would raise no error there:
// init() would just go on with its default.
void GamePlayerScoresDialog::show(std::string matchId, bool isFinishedMatch, GameType gameType,
                                  std::string randomHash) {
    Dialog::addToQueue("Game Player Scores Dialog", {{"matchId", matchId},
                                                     {"isFinishedMatch", isFinishedMatch},
                                                     {"gameType", gameType},
                                                     {"randomHash", randomHash},
                                                     {"stack", true}});
}

void GamePlayerScoresDialog::init() {
    matchId = arg("matchId", "");
    isFinishedMatch = arg("isFinishedMatch", false);
    gameType = arg("gameType", GameType::WORD_COUNT);
    randomHash = arg("randomHash", "");
    headerLabel->setText("Loading Players...");
    listStatus->showLoading();
    // Without its seed and its type the board can't be dealt again.
    playAgainButtons->setActive(isFinishedMatch && !randomHash.empty() &&
                                std::ranges::count(PLAYABLE_GAME_TYPES, gameType) > 0);
    unfinishedMatchInfo->setActive(!isFinishedMatch);
    // Stays off until showPlayers() knows whether there is exactly one opponent.
    rematchButton->setInteractable(false);

    // A reply from before the match ended lacks the others' results and the standings.
    const auto kept = cachedPlayerScores.find(matchId);
    if (kept != cachedPlayerScores.end() && kept->second.wasFinished == isFinishedMatch) {
        showPlayers(kept->second.reply.getJsonArray("players"));
    } else {
        APIManager::call("getPlayerScores", {this, &GamePlayerScoresDialog::getPlayerScoresCallback},
                         {{"matchId", matchId}, {"gameType", static_cast<int>(gameType)}});
    }
}

bool GamePlayerScoresDialog::getPlayerScoresCallback(const std::string&, const JSON& reply, bool) {
    // An empty reply closes the dialog and is not kept, so the next opening asks the server again.
    if (!reply) {
        close();
        return true;
    }
    // Replaces whatever was kept for this match. The flag beside the reply is what init()
    // compares, so a reply stored while the match was open is passed over once the match is
    // finished.
    cachedPlayerScores[matchId] = {reply, isFinishedMatch};
    showPlayers(reply.getJsonArray("players"));
    return true;
}

// Takes the list by value, because an unfinished match has it shuffled in place.
void GamePlayerScoresDialog::showPlayers(std::vector<JSON> players) {
    if (!isFinishedMatch) {
        // Seeded, so that the order tells nothing and yet is the same at every opening.
        LinearCongruentialRandomizer rng{std::string_view(matchId)};
        Common::shuffle(players, rng);
    }
    listStatus->showOutcome(true, players.empty());
    headerLabel->setText(fmt::format("{0} Players", players.size()));

    const auto& rowTemplate = gameType == GameType::PROGRESSIVE_RACE ? progressiveTimeTemplate : playerScoreTemplate;
    int rank = 0;
    for (const JSON& player : players) {
        // The rank is simply the position in the list, from 1. In a finished match it follows the
        // order of the reply; in an unfinished one it follows the shuffle and says nothing about
        // results.
        Common::createItemForLayout(*rowTemplate)->init(matchId, isFinishedMatch, ++rank, player, gameType);
        // Each player other than the current one overwrites rematchFriend, so the last one stays.
        // In the current player's own match of two that is the opponent. With more players the
        // value is arbitrary, but the button is then off.
        if (FriendPtr record = Friend::findOrCreateNonFriend(player); record != Friend::currentPlayer) {
            rematchFriend = std::move(record);
        }
    }

    // The list includes the current player, so 2 entries mean one opponent.
    const bool isSingleOpponent = players.size() == 2;
    rematchUnavailable->setActive(!isSingleOpponent);
    rematchButtonLabel->setActive(isSingleOpponent);
    rematchButton->setInteractable(isSingleOpponent && rematchFriend);
    if (rematchFriend) {
        rematchButtonLabel->setText(fmt::format("rematch {0} with the same randomization", rematchFriend->name()));
    }
    // Its rows can now name the players whom this reply introduced.
    if (auto* history = Dialog::findOpen<GameHistoryDialog>()) {
        history->redrawRows();
    }
}

bool GamePlayerScoresDialog::isValid() {
    if (Main::isAnyGameInProgress()) {
        AlertDialog::showAlert("Please finish the current game before starting a new game.", "Finish Game");
        return false;
    }
    return true;
}

// The seed and the type go along, so that the opponent gets the same board.
void GamePlayerScoresDialog::rematchClicked() {
    if (isValid()) {
        NewGameSimpleDialog::show(&MainMenu::newGameDialogCallback, rematchFriend, randomHash, gameType);
    }
}

void GamePlayerScoresDialog::singlePlayerClicked() {
    if (isValid()) {
        Main::startNewGame(gameType, "", randomHash);
    }
}

} // namespace brackwell
