// Decides which words may be played, and finds those that the tiles at hand can spell. The list is the last one that
// the server sent, or else the one packaged with the app.
#pragma once

#include "engine/core/Ref.h"
#include "game/letters/PossibleWord.h"
#include "game/letters/WordTable.h"

namespace brackwell {

class Rack;
class Randomizer;

namespace WordList {

// Starts reading the list on a thread of its own; whatever needs a word first waits for it to be ready.
void init();
// Replaces the list and stores it for the next start. One that can't be read leaves the old list in place.
void addWordsFromStartup(int version, const std::string& zip);
void addWordsFromText(std::string_view wordsString);
// The version to report to the server: 0 without a stored list, or with one that can't be read. A stored list is
// known to be readable only once it has been read, so until then this waits for it.
int storedVersion();
// Whether storedVersion() can answer at once.
bool isStoredVersionKnown();

const WordTable& table();
int totalWordCount();

// In any case.
bool isValidWord(std::string_view word);
// A `wordLength` of 0 means any. With a rack, every word is found and scored; without one, only the first few.
std::vector<PossibleWord> getPossibleWords(const std::vector<Ref<LetterTile>>& letters, int wilds, int wordLength,
                                           const Rack* wordRack);
std::string getRandomWord(int length, Randomizer& rng);

} // namespace WordList
} // namespace brackwell
