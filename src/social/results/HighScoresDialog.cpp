/*
 * Shows a player's best results, or a loading state until they are there. init() fills the dialog
 * at once if getHighScores() returns true; otherwise the loading elements stay until refreshData()
 * is called from outside. Scores, ages and the replay are read from the player's record each time
 * and not copied into the dialog.
 */
#include "social/results/HighScoresDialog.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/Friend.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"

namespace brackwell {

namespace {

// Null both when there is no record at all and when this game type isn't in it. The pointer leads
// into the player's own map, so it is used at once and not kept.
const HighScore* bestOf(const Friend& player, GameType gameType) {
    return player.highScores && player.highScores->contains(gameType) ? &player.highScores->at(gameType) : nullptr;
}

JSON replayOf(const Friend& player) {
    const HighScore* best = bestOf(player, GameType::WORD_COUNT);
    return best ? best->replay : JSON();
}

} // namespace

DESCRIBE(HighScoresDialog) {
    BASE(DialogScript);
    FIELDS(loadingElements, loadedElements, nameLabel, watchReplayButton, scoreLabels, whenLabels);
    HANDLERS(watchReplayClicked, closeClicked);
}

void HighScoresDialog::show(FriendPtr player) {
    Dialog::addToQueue("High Scores Dialog", {{"friend", std::move(player)}, {"stack", true}});
}

void HighScoresDialog::init() {
    shownPlayer = arg("friend", FriendPtr());
    loadedElements->setActive(false);
    loadingElements->setActive(true);
    nameLabel->setText(shownPlayer->name());
    if (shownPlayer->getHighScores()) {
        refreshData();
    }
}

void HighScoresDialog::refreshData() {
    loadedElements->setActive(true);
    loadingElements->setActive(false);
    watchReplayButton->setActive(replayOf(*shownPlayer).isValid());
    for (const GameType gameType : PLAYABLE_GAME_TYPES) {
        // Both label lists are indexed by the game type's value, so the template must fill them in
        // that order; at() throws if one is too short.
        Label& scoreLabel = *scoreLabels.at(static_cast<size_t>(gameType));
        Label& whenLabel = *whenLabels.at(static_cast<size_t>(gameType));
        const HighScore* best = bestOf(*shownPlayer, gameType);
        scoreLabel.setActive(best != nullptr);
        if (best) {
            scoreLabel.setText(best->scoreDisplay());
            whenLabel.setText(best->whenDisplay());
        } else {
            // With a record present, the missing entry means the type was never played; without
            // one, nothing is known.
            whenLabel.setText(shownPlayer->highScores ? "Not Played" : "Unable to retrieve from server.");
        }
    }
}

void HighScoresDialog::watchReplayClicked() {
    // Looked up again at the click, since the record may have changed after the button was shown.
    if (const JSON replay = replayOf(*shownPlayer)) {
        Main::replayGame(replay, shownPlayer);
    }
}

void HighScoresDialog::closeClicked() {
    close();
}

} // namespace brackwell
