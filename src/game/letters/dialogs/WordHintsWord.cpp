/*
 * Fills one offered word into a fixed row of tiles: the score goes to the label, each letter to
 * its tile, and letters from wilds take wildColor.
 */
#include "game/letters/dialogs/WordHintsWord.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/letters/Letter.h"
#include "game/letters/PossibleWord.h"
#include "game/letters/dialogs/TopWordEntryLetterTile.h"

namespace brackwell {

DESCRIBE(WordHintsWord) {
    FIELDS(scoreLabel, letterTiles);
}

void WordHintsWord::init(const PossibleWord& word) {
    scoreLabel->setText(Common::formatNumber(word.points) + " Points");
    // The tiles set the bounds, so a five-letter word on seven tiles turns the last two off, and
    // letters beyond the last tile are not shown.
    for (size_t index = 0; index < letterTiles.size(); ++index) {
        TopWordEntryLetterTile& tile = *letterTiles[index];
        tile.setActive(index < word.word.size());
        if (tile.isActive()) {
            const PossibleWordLetter shown(word.word[index]);
            tile.label->setText(shown.letter->letter);
            if (shown.isWild) {
                tile.label->color = wildColor;
            }
        }
    }
}

} // namespace brackwell
