/*
 * Stages the word guess game from its intro to its result, statistics and history. Online scenes
 * go through launch, which fixes the answer, and then usually through openIntro, play and guess;
 * offline ones go through startOffline instead. Whatever a scene writes into PlayerData goes in
 * after the launch and before the dialog that shows it is opened. Some scenes continue others, as
 * menu does with loss.
 */
#include "wordguess/WordGuess.h"
#include "common/text/Formatting.h"
#include "gallery/GalleryEntry.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Message.h"
#include "wordguess/dialogs/WordGuessHistoryDialog.h"

namespace brackwell {
namespace {

void launch(Scenario& app) {
    // The words of the scenes below are picked for this answer, so changing it changes what they
    // show: QUILL wins, and QUILT is one letter off.
    app.server().control("configure", {{"wordGuessAnswer", "QUILL"}});
    app.launchToMenu();
}

void openIntro(Scenario& app) {
    app.choose("text:Word Guess Challenge");
}

void guess(Scenario& app, const Words& words) {
    for (const std::string& word : words) {
        // Settles before each word but not after the last, so the caller can still catch the last
        // guess in motion, as win does.
        app.settle();
        app.run({"guess", word});
    }
}

// Expects the menu on screen, as launch leaves it, and returns while the last guess is still under
// way.
void play(Scenario& app, const Words& words) {
    openIntro(app);
    app.choose("node:Start Button");
    guess(app, words);
}

// Uses the game's own idea of today's date, so that the daily game counts as played. It must run
// between launch and openIntro, or the intro would still offer the free game.
void spendFreeGame() {
    PlayerData::setLastDailyChallengeDate(WordGuess::dailyBonusClientDate());
}

void dailyIntro(Scenario& app) {
    launch(app);
    openIntro(app);
    app.wait(7);
}

void wagerIntro(Scenario& app) {
    launch(app);
    spendFreeGame();
    openIntro(app);
    app.wait(2.4);
}

void hint(Scenario& app) {
    launch(app);
    play(app, {"LUCID"});
    app.settle();
    // Typed but never entered, so BUILT stays in the second row during the wait.
    for (const char* letter : {"B", "U", "I", "L", "T"}) {
        app.tap(std::string("node:Key ") + letter);
    }
    app.wait(4);
}

void dragging(Scenario& app) {
    launch(app);
    spendFreeGame();
    play(app, {"STARE", "LOGIC", "BUILD"});
    app.settle();
    app.drag("box:1,2", "box:1,3");
    app.drag("box:2,2", "box:2,3");
    const Vec2 key = ScreenQueries::centerOf(*ScreenQueries::activeNode("Key Q"));
    app.harness().press(key);
    // There is no release, so the key is still held in the picture. Positions count from the
    // bottom-left corner, so the multiples lead right and up: a key at (30, 100) would be carried
    // to (90, 170).
    app.harness().moveTo(key * Vec2(3, 1.7f), Harness::DRAG_FRAMES);
    app.wait(0.5);
}

void withToast(Scenario& app) {
    launch(app);
    play(app, {"LUCID"});
    app.settle();
    Message::show("A badge was earned!");
    app.wait(0.5);
}

void win(Scenario& app) {
    launch(app);
    play(app, {"STARE", "LOGIC", "BUILD", "QUILL"});
    app.wait(1.05);
}

void loss(Scenario& app) {
    launch(app);
    spendFreeGame();
    // Six words without the answer among them, which uses up the guesses and loses the game.
    play(app, {"STARE", "LOGIC", "BUILD", "GUILT", "QUICK", "QUILT"});
    app.settle();
    app.wait(1);
}

void startOffline(Scenario& app) {
    app.launchOffline();
    app.choose("text:Word Guess");
}

void offlineResult(Scenario& app) {
    startOffline(app);
    // Nothing fixes the answer here, since launch and its server setting aren't used, so these
    // words don't work towards QUILL like the others.
    guess(app, {"FJORD", "NYMPH", "WALTZ", "VIXEN", "GLYPH", "QUAFF"});
    app.wait(1);
}

void offlineMenu(Scenario& app) {
    startOffline(app);
    app.choose("node:Menu Button");
}

void menu(Scenario& app) {
    loss(app);
    app.choose("node:Menu Button");
}

void emptyStats(Scenario& app) {
    launch(app);
    openIntro(app);
    app.choose("node:Stats Button");
}

void stats(Scenario& app) {
    launch(app);
    // Replaces the statistics in memory before the dialog opens. The counts run from 3 to 1204, so
    // that both short and long numbers are seen.
    PlayerData::wordGuessStats = JSON(R"({"winsByGuesses":[86,3,140,815,1204,622,231],"streak":{"w":12,"l":0},
                                          "longestWinStreak":{"w":148,"date":"2024-03-07 10:00:00"}})");
    openIntro(app);
    app.choose("node:Stats Button");
}

void emptyHistory(Scenario& app) {
    launch(app);
    WordGuessHistoryDialog::showDialog();
    app.settle();
}

void failedHistory(Scenario& app) {
    // Both lines come before emptyHistory, because that launches the app and opens the dialog that
    // sends the request.
    app.spoil("getBonusGameHistory", "error");
    app.allowWarning("getBonusGameHistory");
    emptyHistory(app);
}

void history(Scenario& app) {
    launch(app);
    // The last number follows the words: 0 for this game and the next, which never reach QUILL, 1
    // where the first word is the answer, and 4 for yesterday's win with the fourth.
    app.playWordGuessAs(PlayerData::playerId, "", {"STARE"}, 0);
    app.playWordGuessAs(PlayerData::playerId, "", {"STARE", "LOGIC", "BUILD", "GUILT", "QUICK", "QUILT"}, 0);
    app.playWordGuessAs(PlayerData::playerId, "", {"QUILL"}, 1);
    // The server takes no date further off than yesterday's.
    const std::string yesterday = Common::formatDate(DateTime::utcNow().addDays(-1), 9);
    app.playWordGuessAs(PlayerData::playerId, yesterday, {"STARE", "LOGIC", "BUILD", "QUILL"}, 4);
    WordGuessHistoryDialog::showDialog();
    // Until the toasts of the badges have gone.
    app.wait(7);
}

const GalleryEntry DAILY_INTRO{"wordguess-intro-daily", dailyIntro};
const GalleryEntry WAGER_INTRO{"wordguess-intro-wager", wagerIntro};
const GalleryEntry HINT{"wordguess-screen-hint", hint};
const GalleryEntry DRAGGING{"wordguess-screen-dragging", dragging};
const GalleryEntry WIN{"wordguess-screen-win", win};
const GalleryEntry WITH_TOAST{"wordguess-screen-toast", withToast};
const GalleryEntry LOSS{"wordguess-screen-loss", loss};
const GalleryEntry OFFLINE_RESULT{"wordguess-screen-offline", offlineResult};
const GalleryEntry MENU{"wordguess-menu", menu};
const GalleryEntry OFFLINE_MENU{"wordguess-menu-offline", offlineMenu};
const GalleryEntry EMPTY_STATS{"wordguess-stats-empty", emptyStats};
const GalleryEntry STATS{"wordguess-stats", stats};
const GalleryEntry EMPTY_HISTORY{"wordguess-history-empty", emptyHistory};
const GalleryEntry FAILED_HISTORY{"wordguess-history-failed", failedHistory};
const GalleryEntry HISTORY{"wordguess-history", history};

} // namespace
} // namespace brackwell
