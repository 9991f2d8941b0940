// A word that the tiles at hand can spell, and one letter of a sequence that is to be scored on a rack.
#pragma once

#include "game/letters/Letter.h"

#include <string>

namespace brackwell {

class LetterTile;

struct PossibleWord {
    // The letters that must come from a wild are in lower case.
    std::string word;
    // Where on the word rack it scores best, and what it scores there.
    int points = 0;
    int firstRackSlot = 0;

    // Each is true when `a` comes first. Words that tie keep the order of the list, which has the words that players
    // know best first and, among those alike, the longer ones first; so a stable sort or a minimum offers those.
    static bool sortByScoreDesc(const PossibleWord& a, const PossibleWord& b);
    static bool sortByLengthDesc(const PossibleWord& a, const PossibleWord& b);
};

struct PossibleWordLetter {
    const Letter* letter = nullptr;
    bool isWild = false;

    PossibleWordLetter(const Letter* shownLetter, bool comesFromWild) : letter(shownLetter), isWild(comesFromWild) {}
    // A gap, without a tile.
    explicit PossibleWordLetter(const LetterTile* tile);
    // A character of PossibleWord::word.
    explicit PossibleWordLetter(char character)
        : letter(Letter::find(static_cast<char>(character >= 'a' ? character - 'a' + 'A' : character))),
          isWild(character >= 'a') {}

    int points() const { return letter && !isWild ? letter->points : 0; }
};

} // namespace brackwell
