// Trashing tiles, which in a word-count game costs a word for every eight.
#include "common/text/Formatting.h"
#include "game/Game.h"
#include "game/Score.h"
#include "game/letters/Rack.h"
#include "game/letters/TrashCan.h"
#include "game/replay/ReplayMove.h"
#include "online/scores/GameType.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/sound/Sound.h"
#include "tutorial/FTUE.h"

#include <fmt/core.h>

namespace brackwell {

void Game::dropTileOnTrash(LetterTile* tile) {
    // Outside word-count games a trashed tile costs nothing, so there is no question, no recorded
    // move and no count to keep.
    if (gameType != GameType::WORD_COUNT) {
        trashTile(*tile);
        retireTrashHint();
        return;
    }

    // With seven tiles already counted, this one is the eighth and takes a word.
    const bool costsWord = trashedTileCount() == Score::TRASH_TILE_WORD_LOSS_COUNT - 1;
    const bool wouldEndGame = costsWord && wordsRemaining() == 1;
    // A free word that is on its way changes what this tile costs.
    if (wouldEndGame && isTooEarlyToRecord()) {
        // The held move runs this whole method again, so the cost is worked out afresh from the
        // words left by then.
        holdMove({tile, [this, tile] { dropTileOnTrash(tile); }});
        return;
    }
    // A replay holds only trashes that were allowed.
    if (wouldEndGame && !isReplay && (possibleWordCount() > 0 || !hasMaxTiles())) {
        AlertDialog::showAlert("Trashing one more tile would result in losing your last word and ending your game. "
                               "Since there are possible words to spell with your current letters, trashing isn't "
                               "allowed in this situation.",
                               "Can't Trash Tile");
        Sound::play("Bad Move");
        tile->returnToSlot();
        return;
    }

    // A player who is stuck on the last word trashes for free.
    Dictionary args{{"tile", Ref<LetterTile>(tile)}, {"hasPenalty", !wouldEndGame}};
    if (costsWord && !wouldEndGame && !isReplay) {
        // The tile is hidden while the question is open. Answering no shows it again and returns
        // it to its slot.
        tile->setActive(false);
        Sound::play("Cost Word");
        AlertDialog::showYesNo(
            fmt::format("Trashing {0} letters results in a word loss.\n\nAre you sure you want to trash this tile?",
                        Common::formatNumber(Score::TRASH_TILE_WORD_LOSS_COUNT)),
            "Trash Tile?", {this, &Game::trashTileConfirmed}, std::move(args));
    } else {
        // A tile that needs no question takes the same path as a confirmed one, so recording,
        // counting and saving are done in one place.
        args["answer"] = "yes";
        trashTileConfirmed(args);
    }
}

void Game::trashTileConfirmed(const Dictionary& dialogArgs) {
    const auto tile = DictionaryExt::getValueWithDefault(dialogArgs, "tile", Ref<LetterTile>());
    if (!tile) {
        return;
    }
    if (!AlertDialog::isYes(dialogArgs)) {
        tile->setActive(true);
        tile->returnToSlot();
        return;
    }

    retireTrashHint();
    // Recorded while the tile still exists, because the move is built from it and trashTile
    // destroys it.
    recordMove(ReplayMove::trash(*tile));
    trashTile(*tile);
    // A free trash leaves the count at seven, so it takes no word and the next tile is judged by
    // the same rule.
    if (DictionaryExt::getValueWithDefault(dialogArgs, "hasPenalty", false)) {
        setTrashedTileCount(trashedTileCount() + 1);
    }
    // The eighth tile brings the count to the limit, takes one word and starts the count again at
    // zero.
    if (trashedTileCount() >= Score::TRASH_TILE_WORD_LOSS_COUNT) {
        setWordsRemaining(wordsRemaining() - 1);
        setTrashedTileCount(0);
        if (wordsRemaining() == 1) {
            Sound::play("Last Word");
        }
        checkGameOver();
    }
    // Saved last, so that the stored game has the new count and word total as well as the missing
    // tile.
    saveProgress();
}

void Game::trashTile(LetterTile& tile) {
    Sound::play("Trash Tile");
    TrashCan::of(*this).swallow(tile);
    if (!tile.rack) {
        // Its letter found the racks full, and removeLostLetters sees to the count.
        tile.node().destroy();
        return;
    }
    // Destroyed through its slot rather than directly, so the rack's slot deals with the loss of
    // its tile.
    tile.rack->slots.at(tile.rackSlot)->destroyLetter();
    ftue->didTrashTile = true;
    ftue->isWaiting = false;
    // The possible words must be counted before setMaxTilesNotification, which refreshes the word
    // hint from that count.
    refreshPossibleWords();
    wordRack->executeWordCallback();
    setMaxTilesNotification();
}

void Game::retireTrashHint() {
    didShowTrashHint = true;
    dismissTrashHint();
}

} // namespace brackwell
