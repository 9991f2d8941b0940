/*
 * Ranks possible words by score or length, and reads a tile for scoring, with a null tile standing
 * for a gap.
 */
#include "game/letters/PossibleWord.h"

#include "game/letters/LetterTile.h"

namespace brackwell {

bool PossibleWord::sortByScoreDesc(const PossibleWord& a, const PossibleWord& b) {
    return a.points > b.points;
}

bool PossibleWord::sortByLengthDesc(const PossibleWord& a, const PossibleWord& b) {
    // Points decide between equal lengths: six letters for 5 points precede five for 9.
    return std::pair(a.word.size(), a.points) > std::pair(b.word.size(), b.points);
}

PossibleWordLetter::PossibleWordLetter(const LetterTile* tile)
    : letter(tile ? tile->letter() : nullptr), isWild(tile && tile->isWild()) {}

} // namespace brackwell
