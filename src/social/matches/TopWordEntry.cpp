/*
 * Fills one row from a played word. The marked word is read from left to right, one letter for
 * each tile, and tiles beyond its end are switched off.
 */
#include "social/matches/TopWordEntry.h"

#include "common/scene/Colors.h"
#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "game/letters/dialogs/TopWordEntryLetterTile.h"
#include "online/scores/GameScoreBase.h"
#include "online/scores/PlayedWord.h"

namespace brackwell {
namespace {

constexpr std::string_view PLAIN_COLOR = "000000";
constexpr std::string_view DOUBLE_LETTER_COLOR = "0000ff";
constexpr std::string_view TRIPLE_LETTER_COLOR = "009900";

} // namespace

DESCRIBE(TopWordEntry) {
    FIELDS(rankLabel, scoreLabel, wordMultiplierLabel, letterTiles);
}

void TopWordEntry::init(int rank, const PlayedWord& word, GameType gameType) {
    rankLabel->setText(std::to_string(rank));
    wordMultiplierLabel->setText(Common::formatNumber(word.multiplier, 2, false) + "X");
    wordMultiplierLabel->setActive(gameType != GameType::PROGRESSIVE_RACE);
    // A word without a positive score gets a blank instead of a zero.
    scoreLabel->setText(word.score > 0 ? GameScoreBase(gameType, word.score).scoreDisplay() : "");
    showLetters(word.word);
}

// For "C(A)[T]S", `at` takes the values 0, 1, 4 and 7, and the tiles show C, A, T and S. At 8 the
// word is used up, so the remaining tiles go dark. Letters beyond the last tile are not shown.
void TopWordEntry::showLetters(std::string_view markedWord) {
    size_t at = 0;
    for (const Ref<TopWordEntryLetterTile>& tile : letterTiles) {
        const char mark = at < markedWord.size() ? markedWord[at] : '\0';
        const bool isBonus = mark == '(' || mark == '[';
        // On a bonus the letter stands one place after the opening bracket.
        const size_t letterAt = isBonus ? at + 1 : at;
        tile->setActive(letterAt < markedWord.size());
        if (letterAt < markedWord.size()) {
            const std::string_view bonusColor = mark == '(' ? DOUBLE_LETTER_COLOR : TRIPLE_LETTER_COLOR;
            tile->label->setLiteralText(markedWord.substr(letterAt, 1));
            tile->label->color = Common::colorFromHex(isBonus ? bonusColor : PLAIN_COLOR);
        }
        // Steps over the letter and, on a bonus, over its closing bracket as well.
        at = isBonus ? letterAt + 2 : letterAt + 1;
    }
}

} // namespace brackwell
