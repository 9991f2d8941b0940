/*
 * Converts a played word to a dictionary and back, with the same three keys both ways.
 */
#include "online/scores/PlayedWord.h"

#include "common/json/JSON.h"

namespace brackwell {

PlayedWord::PlayedWord(std::string word, int score, float wordMultiplier)
    : word(std::move(word)), score(score), multiplier(wordMultiplier) {}

// A missing key takes its default, so data without a multiplier loads with 1.
PlayedWord::PlayedWord(const JSON& data)
    : PlayedWord(data.getValue("word", ""), data.getValue("score", 0), data.getValue("multiplier", 1.0f)) {}

Dictionary PlayedWord::getSaveData() const {
    return {{"word", word}, {"score", score}, {"multiplier", multiplier}};
}

} // namespace brackwell
