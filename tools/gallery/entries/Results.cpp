/*
 * Stages the ends of games, the in-game menu and the high scores. A scene starts a game by command
 * or through Main, then writes straight into the running Game, the open dialog's data or the
 * current player, so nothing has to be played out. The table at the end gives each scene the name
 * it is chosen by.
 */
#include "gallery/GalleryEntry.h"
#include "game/Game.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"
#include "social/ingame/IngameMenuDialog.h"
#include "social/results/HighScoresDialog.h"

namespace brackwell {
namespace {

// Callers touch Game::instance or tap the menu button right after this, so it must not return
// before the game is up.
void startGame(Scenario& app, const char* type) {
    app.run({"start", type, "gallery"});
    app.settle();
}

void bestScore(Scenario& app) {
    app.launchToMenu();
    startGame(app, "word_count");
    Game::instance->score = 12310;
    Game::instance->endGame(false);
    app.wait(1.9);
}

void finishedRace(Scenario& app) {
    app.launchOffline();
    app.settle();
    startGame(app, "race");
    // Placed before endGame, so that the race ends with this time and not with the few frames that
    // really ran.
    Game::instance->gameTimer->setTimeElapsed(203.47f);
    Game::instance->endGame(false);
    app.wait(2);
}

void forfeit(Scenario& app) {
    app.launchOffline();
    app.settle();
    startGame(app, "race");
    Game::instance->endGame(true);
    app.wait(1);
}

void offlineMenu(Scenario& app) {
    app.launchOffline();
    app.settle();
    startGame(app, "timed");
    app.choose("node:Menu Button");
}

void soloMenu(Scenario& app) {
    app.launchToMenu();
    startGame(app, "word_count");
    app.choose("node:Menu Button");
}

void waitingMenu(Scenario& app) {
    app.launchToMenu();
    // Joins on the server as this app's own player first, since the game below is started with the
    // match id from that answer.
    const JSON joined = app.joinMatchAs(PlayerData::playerId);
    Main::startNewGame(GameType::WORD_COUNT, joined.getValue("game_match_id", ""), "gallery");
    app.settle();
    app.choose("node:Menu Button");
}

FriendPtr stranger() {
    return Friend::findOrCreateNonFriend(
        JSON(Dictionary{{"player_id", "stranger"}, {"name", "Bartholomew Feathers"}, {"avatar_index", 7}}));
}

void matchMenu(Scenario& app) {
    app.launchToMenu();
    Main::startNewGame(GameType::TIMED, "match", "gallery");
    app.settle();
    // Has to be in place before the tap below opens the menu that shows the opponent.
    IngameMenuDialog::opponentFriend = stranger();
    app.choose("node:Menu Button");
}

void highScores(Scenario& app) {
    app.launchToMenu();
    HighScoresDialog::show(Friend::currentPlayer);
    // Lets the answer to getHighScores come in first, or it could land on top of the scores set
    // below.
    app.settle();
    HighScore words(GameType::WORD_COUNT, 12310, "2020-01-01 00:00:00");
    words.replay = JSON(Dictionary{{"random_hash", "gallery"}});
    Friend::currentPlayer->highScores = {{GameType::WORD_COUNT, words},
                                         {GameType::PROGRESSIVE_RACE, {GameType::PROGRESSIVE_RACE, 20347, ""}}};
    // The dialog is already open, so it has to be told to read the friend's new scores.
    Dialog::findOpen<HighScoresDialog>()->refreshData();
    app.settle();
}

void failedHighScores(Scenario& app) {
    app.launchToMenu();
    // Spoiled before the dialog is shown, because showing it is what sends the request.
    app.spoil("getHighScores", "error", -1);
    app.allowWarning("getHighScores");
    HighScoresDialog::show(stranger());
    app.settle();
}

const GalleryEntry ENTRIES[] = {
    {"results-best-score", bestScore},   {"results-finished-race", finishedRace}, {"results-forfeit", forfeit},
    {"results-high-scores", highScores}, {"results-failed", failedHighScores},    {"ingame-menu-offline", offlineMenu},
    {"ingame-menu-solo", soloMenu},      {"ingame-menu-waiting", waitingMenu},    {"ingame-menu-match", matchMenu},
};

} // namespace
} // namespace brackwell
