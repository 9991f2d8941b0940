// The ways into a game screen: a new game, a replay, and a stored game that is continued.
#include "engine/core/Log.h"
#include "engine/templates/Templates.h"
#include "game/Game.h"
#include "game/GameSetup.h"
#include "game/flow/SavedGame.h"
#include "online/api/APIManager.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/PleaseWaitDialog.h"
#include "presentation/widgets/Layers.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"
#include "wordguess/WordGuess.h"

namespace brackwell {

// New, replayed and continued games all end here. closeWordGuess() shows the menu again if that
// screen was open, so it must come before mainMenu->hide(), or the menu would stay on with the
// game.
void Main::instantiateGame(GameSetup setup) {
    closeWordGuess();
    const Ref<Game> game =
        Templates::instantiate<Game>(instance->gameScreenTemplate, *Layers::uiParent(Layers::UI::UI_0));
    instance->mainMenu->hide();
    game->startGame(std::move(setup));
}

// The strings come by value, so they outlast the dialog that the call may have come from, which is
// closed before they are used.
void Main::startNewGame(GameType type, std::string matchId, std::string randomHash, int ftueNumber, bool isRematch,
                        bool isOffline) {
    Log::info("startNewGame: {0}, hash: {1}", enumName(type), randomHash);
    Dialog::killAllDialogs();
    instantiateGame({.matchId = std::move(matchId),
                     .gameType = type,
                     .rngSeedString = std::move(randomHash),
                     .ftueNumber = ftueNumber,
                     .isRematch = isRematch,
                     .isOffline = isOffline});
}

void Main::replayGame(const JSON& replayData, std::shared_ptr<Friend> replayFriend) {
    // Both refusals return before the dialogs are closed, so the player is still where the replay
    // was chosen.
    if (isAnyGameInProgress()) {
        AlertDialog::showAlert("Please finish the current game before watching replays.", "Finish Game");
        return;
    }
    // Read first: the document may belong to one of the dialogs.
    GameSetup setup{.rngSeedString = replayData.getValue("random_hash", ""),
                    .replayMoves = replayData.getJsonArray("moves"),
                    .replayFriend = std::move(replayFriend)};
    // Without a seed every book would be the same, and the first cascade would never end.
    if (setup.rngSeedString.empty()) {
        AlertDialog::showAlert("This replay is damaged and can't be played.", "Can't Play Replay");
        return;
    }
    Dialog::killAllDialogs();
    instantiateGame(std::move(setup));
}

void Main::setContinueData(JSON snapshot) {
    storedGame = std::move(snapshot);
    // The copy in memory is replaced in either case. A valid snapshot isn't written to the device
    // here; only an invalid one touches the preferences.
    if (!storedGame) {
        Platform::preferences().deleteKey(SavedGame::PREFERENCE);
        Platform::preferences().save();
    }
}

void Main::validateContinueGame() {
    Dialog::killAllDialogs();
    // The type is compared as text here, while continueGame() reads the same field as a number, so
    // the word guess has to be sorted out before that is reached.
    if (storedGame.getValue("gameType", "") == WordGuess::GAME_TYPE) {
        continueWordGuessGame();
        return;
    }
    const std::string matchId = storedGame.getValue("matchId", "");
    // Without a match id there is nothing to ask the server about, so the game goes on at once.
    if (matchId.empty()) {
        continueGame();
        return;
    }
    Log::info("Validating continue game data with server.");
    const auto busy = PleaseWaitDialog::show("Checking for an unfinished game on this device...");
    // The handler holds its own copy of busy, since the reply comes after this function has
    // returned. The wait dialog is closed first, whether the call succeeded or not.
    const auto onReply = [busy](const std::string&, const JSON& reply, bool success) {
        busy.close();
        return continueGameValidationCallback(reply, success);
    };
    APIManager::call("isMatchFinished", {UNOWNED, onReply}, {{"matchId", matchId}, {"sendEvents", "false"}});
}

bool Main::continueGameValidationCallback(const JSON& reply, bool success) {
    // The player may have started a game while the reply was on its way, and the stored one must
    // not replace it.
    if (Game::isInProgress) {
        Log::warning("Received continue game validation API response while a game is already in progress.");
    } else if (success && reply.getValue("isFinished", false)) {
        // Only a successful reply that says the match is finished discards the stored game. A
        // failed call, or a reply without the field, goes on to the next branch, so a lost
        // connection doesn't cost the player the game.
        setContinueData({});
        Log::info("Cleared game in progress data in main.continueGameValidationCallback() because game is finished.");
        MainMenu::playSettledGame();
    } else if (storedGame) {
        continueGame();
    }
    return true;
}

void Main::continueGame() {
    // Fields that the stored game lacks fall back to an empty match id, type 0 and not offline.
    // storedGame is passed without a move, so continueData() still has it afterwards.
    instantiateGame({.matchId = storedGame.getValue("matchId", ""),
                     .gameType = static_cast<GameType>(storedGame.getValue("gameType", 0)),
                     .continueData = storedGame,
                     .isOffline = storedGame.getValue("isOffline", false)});
}

} // namespace brackwell
