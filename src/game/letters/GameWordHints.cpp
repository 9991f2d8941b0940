// The two ways past a stuck rack: a word hint, which the server charges for, and a wild.
#include "common/text/Formatting.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/letters/dialogs/WordHintsDialog.h"
#include "game/replay/ReplayMove.h"
#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/PleaseWaitDialog.h"
#include "shell/flyers/HintMeterBox.h"
#include "tutorial/FTUE.h"

namespace brackwell {

namespace {

using Tiles = std::vector<Ref<LetterTile>>;

// Takes the first ordinary tile with that letter out of the list. Null when there is none.
LetterTile* takeTile(Tiles& tiles, const Letter* letter) {
    // Letters are compared by pointer, not by text. A wild is skipped even if it shows the wanted
    // letter, because layOutWord deals with wilds separately.
    const auto found = std::ranges::find_if(
        tiles, [&](const Ref<LetterTile>& tile) { return !tile->isWild() && tile->letter() == letter; });
    if (found == tiles.end()) {
        return nullptr;
    }
    LetterTile* tile = *found;
    tiles.erase(found);
    return tile;
}

} // namespace

void Game::refreshWordHint() {
    // Offered when the player is stuck but not lost: the racks are frozen and the laid-out tiles
    // can't be played, yet some word is possible.
    const bool isOffered = (!isFTUE() || ftue->isHintsButtonVisible) && isFrozen && !playButton->isInteractable() &&
                           !scoringAnimation->isBusy() && possibleWordCount() > 0;
    wordHintButton->setActive(isOffered);
    if (!isOffered) {
        dismissWordHintHint();
        return;
    }
    wordHintLabel->setText(Common::formatNumber(PlayerData::getBalance(PlayerStat::hints)));
    // The exchange lets the pointer to the hint button appear once, and the preference records
    // that it did.
    if (!std::exchange(didShowWordHintHint, true)) {
        dismissTrashHint();
        wordHintHint->setActive(true);
        Platform::preferences().setInt("did_show_word_hint_hint", 1);
        Platform::preferences().save();
    }
}

void Game::wordHintsClicked() {
    dismissWordHintHint();
    // A hint whose answer went astray has been paid for, and is given by the next request.
    if (PlayerData::getBalance(PlayerStat::hints) <= 0 && !UnsettledCalls::isAnyKeptFor("useWordHint")) {
        HintMeterBox::showHintsHelp();
        return;
    }
    // The clock is held from here until the whole exchange is over. A refusal releases it in
    // wordHintsConfirmed, and the other outcomes release it in wordHintsDialogCallback, so a new
    // way out must do so too.
    setIsTimerPaused(true, ClockHold::WORD_HINT);
    AlertDialog::showYesNo("Word hints reveal the best words possible with the letters on your rack.\n\n"
                           "Would you like to use a word hint now?",
                           "Use Word Hint?", {this, &Game::wordHintsConfirmed});
}

void Game::wordHintsConfirmed(const Dictionary& dialogArgs) {
    if (!AlertDialog::isYes(dialogArgs)) {
        setIsTimerPaused(false, ClockHold::WORD_HINT);
        return;
    }
    const PleaseWaitDialog::Handle busy = PleaseWaitDialog::show("Confirming Hint Balance with Server...");
    // The server has spent the hint even if the game has gone meanwhile.
    const auto onReply = [busy, game = Ref<Game>(this)](const std::string&, const JSON& reply, bool isSuccessful) {
        busy.close();
        if (isSuccessful) {
            // The balance is updated before the game handles the reply, so that refreshWordHint
            // shows the new number.
            PlayerData::setStatBalanceFromResponse(reply);
        }
        if (game) {
            game->wordHintsResponse(reply, isSuccessful);
        }
        return true;
    };
    APIManager::call("useWordHint", {UNOWNED, onReply}, {{"sendEvents", "false"}});
}

void Game::wordHintsResponse(const JSON& reply, bool isSuccessful) {
    // Both alerts and the hints dialog get this callback, because it is what starts the clock
    // again.
    const DialogCallback onClosed{this, &Game::wordHintsDialogCallback};
    if (!isSuccessful || !reply) {
        AlertDialog::showAlert("Couldn't reach the server to confirm the hint balance.\n\nThe hint couldn't be used.",
                               "Failed to Use Hint", onClosed);
    } else if (!reply.getValue("success", false)) {
        // The reason is text from the server, so it is escaped to keep its characters from being
        // read as label markup.
        AlertDialog::showAlert(RichText::escape(reply.getValue("reason", "")), "Failed to Use Hint", onClosed);
    } else {
        WordHintsDialog::show(getAllLetterTiles(), wilds(), requiredWordLength(), wordRack, onClosed);
    }
    refreshWordHint();
}

void Game::wordHintsDialogCallback(const Dictionary& dialogArgs) {
    setIsTimerPaused(false, ClockHold::WORD_HINT);
    // An alert brings no chosen word, so the default with its empty word leaves the racks as they
    // are.
    const auto chosen = DictionaryExt::getValueWithDefault(dialogArgs, "chosenWord", PossibleWord());
    if (!chosen.word.empty()) {
        layOutWord(chosen);
    }
}

// Works in two passes. The first sets aside the real tiles that the word can use, and the second
// places them and turns leftover tiles wild for the other letters. In a single pass, a wild could
// use up a tile that a later letter needs. For TOT with the tiles T, O and X, the first T and the
// O are matched, and X becomes the second T.
void Game::layOutWord(const PossibleWord& chosen) {
    Tiles available = getAllLetterTiles();
    Tiles matched;
    for (const char character : chosen.word) {
        const PossibleWordLetter wanted(character);
        if (LetterTile* tile = wanted.isWild ? nullptr : takeTile(available, wanted.letter)) {
            matched.emplace_back(tile);
        }
    }
    // Tiles that are wild already come first, and cost no wild; then those that have least to lose.
    std::ranges::sort(available, LetterTile::sortByPoints);

    // Clears the slots before the word goes in. It also leaves these tiles without a rack, which
    // is how the last loop finds the ones that the word didn't use.
    for (const Ref<LetterTile>& tile : wordRack->getLetterTiles()) {
        wordRack->removeLetter(*tile);
    }
    int slot = chosen.firstRackSlot;
    bool isFirstWild = true;
    for (const char character : chosen.word) {
        const Letter* letter = PossibleWordLetter(character).letter;
        LetterTile* tile = takeTile(matched, letter);
        if (!tile) {
            // The list is sorted, so its front is the cheapest tile to give up. If the word needs
            // more tiles than there are, at throws.
            tile = available.at(0);
            available.erase(available.begin());
            // Several tiles may turn wild for one word, but the sound is asked for only with the
            // first.
            setLetterTileWild(*tile, letter->letter, std::exchange(isFirstWild, false));
        }
        wordRack->placeLetter(*tile, slot++);
    }
    for (const Ref<LetterTile>& tile : available) {
        if (!tile->rack) {
            letterRack->placeLetter(*tile, letterRack->findEmptySlot());
        }
    }
    // Done once after the last tile, since setLetterTileWild leaves this step to its callers.
    refreshPossibleWords();
}

void Game::setLetterTileWild(LetterTile& changingLetterTile, const std::string& letter, bool doSound) {
    const Letter* oldLetter = changingLetterTile.letter();
    // Choosing the letter that the tile already has changes nothing, so no move is recorded and no
    // wild is spent.
    if (letter == oldLetter->letter) {
        return;
    }
    // Recorded before setWild, while the tile still has its old letter.
    recordMove(ReplayMove::wild(changingLetterTile, letter));
    // A tile that is already wild can change its letter again without costing another wild.
    if (!changingLetterTile.isWild()) {
        setWilds(wilds() - 1);
    }
    // The old letter leaves the counts and the new one enters, so the total stays the same.
    // Turning an X into an E lowers X by one and raises E by one.
    removeLetterFromGame(oldLetter);
    addLetterToGame(changingLetterTile.setWild(letter, doSound, true));
}

void Game::pickLetterCallback(const Dictionary& dialogArgs) {
    const auto tile = DictionaryExt::getValueWithDefault(dialogArgs, "changingLetterTile", Ref<LetterTile>());
    const std::string letter = DictionaryExt::getValueWithDefault(dialogArgs, "letter", "");
    // Without a tile or a known letter the special mode ends with true, and no wild is spent.
    if (!tile || !Letter::find(letter)) {
        endSpecialMode(true);
        return;
    }
    setLetterTileWild(*tile, letter, true);
    // The tile's own letter is gone, and a hint must not be sold for words that needed it.
    refreshPossibleWords();
    endSpecialMode(false);
    // Saved after the change, so the stored game includes the new letter and the spent wild.
    saveProgress();
}

} // namespace brackwell
