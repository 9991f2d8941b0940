// One word played in a word-block game. It is saved with a game in progress, and sent with the game's result.
#pragma once

#include <string>

namespace brackwell {

class Dictionary;
class JSON;

struct PlayedWord {
    PlayedWord(std::string word, int score, float wordMultiplier = 1);
    explicit PlayedWord(const JSON& data);

    Dictionary getSaveData() const;
    // Whether `a` goes before `b`, for std::sort.
    static bool sortByScoreDesc(const PlayedWord& a, const PlayedWord& b) { return a.score > b.score; }

    std::string word;
    // In a race, the time at which it was played, in hundredths of a second.
    int score = 0;
    float multiplier = 1;
};

} // namespace brackwell
