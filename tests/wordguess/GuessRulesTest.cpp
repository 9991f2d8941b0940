#include "wordguess/GuessRules.h"

#include <gmock/gmock.h>

namespace brackwell {
namespace {

// = is right, ? belongs elsewhere, and . is not in the answer.
std::string marks(std::string_view guess, std::string_view answer) {
    std::string text;
    for (const LetterState state : scoreGuess(guess, answer)) {
        text += state == LetterState::CORRECT ? '=' : state == LetterState::MISPLACED ? '?' : '.';
    }
    return text;
}

TEST(GuessRules, EachLetterOfTheAnswerVouchesForOneOfTheGuess) {
    struct Case {
        const char* guess;
        const char* answer;
        const char* expected;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"MILLE", "LIEGE", ".=?.="},
             {"GEESE", "THOSE", "...=="}, // the copy in the right place wins over earlier ones
             {"SPEED", "ABIDE", "..?.?"}, // else the leftmost does
             {"LEAST", "QUILL", "?...."},
             {"LLAMA", "QUILL", "??..."},
             {"LOLLY", "QUILL", "?..=."},
             {"QUILL", "QUILL", "====="},
             {"QUILL", "QUI", "....."},
         }) {
        EXPECT_EQ(marks(each.guess, each.answer), each.expected) << each.guess << " against " << each.answer;
    }
}

TEST(GuessRules, AListByTriesIsPaddedOrCutToSeven) {
    EXPECT_THAT(byTries({5, 6}), testing::ElementsAre(5, 6, 0, 0, 0, 0, 0));
    EXPECT_THAT(byTries({1, 2, 3, 4, 5, 6, 7, 8}), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

} // namespace
} // namespace brackwell
