/*
 * Scores a guess against an answer and brings plain data into the shapes that the game uses, with
 * no state kept between calls.
 */
#include "wordguess/GuessRules.h"

#include <algorithm>
#include <string>

namespace brackwell {

ByTries byTries(const std::vector<std::int64_t>& list) {
    ByTries entries{};
    std::copy_n(list.begin(), std::min(list.size(), entries.size()), entries.begin());
    return entries;
}

bool isFiveLetters(std::string_view word) {
    return word.size() == GUESS_LENGTH &&
           std::ranges::all_of(word, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

GuessScore scoreGuess(std::string_view guess, std::string_view answer) {
    GuessScore score;
    score.fill(LetterState::MISSING);
    if (!isFiveLetters(guess) || !isFiveLetters(answer)) {
        return score;
    }
    // Exact matches are taken first, so a copy further left can't use up their letter. LLAMA
    // against LOYAL leaves OYAL, then the second L and the first A are MISPLACED, and the last A
    // is MISSING.
    std::string unusedLetters;
    for (std::size_t i = 0; i < score.size(); ++i) {
        if (guess[i] == answer[i]) {
            score[i] = LetterState::CORRECT;
        } else {
            unusedLetters += answer[i];
        }
    }
    for (std::size_t i = 0; i < score.size(); ++i) {
        const std::size_t unused = unusedLetters.find(guess[i]);
        if (score[i] != LetterState::CORRECT && unused != std::string::npos) {
            score[i] = LetterState::MISPLACED;
            unusedLetters.erase(unused, 1);
        }
    }
    return score;
}

} // namespace brackwell
