/*
 * Keeps the answer and the index of the row in play, and leaves scoring and display to the rows.
 */
#include "wordguess/grid/WordGuessGrid.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(WordGuessGrid) {
    FIELDS(rows);
}

void WordGuessGrid::init(std::string answerWord) {
    answer = std::move(answerWord);
    rowIndex = 0;
    int index = 0;
    for (const Ref<WordGuessLetterRow>& row : rows) {
        row->init(index++);
    }
}

Task<GuessScore> WordGuessGrid::evaluate(bool isContinue) {
    const GuessScore score = co_await currentRow().evaluate(answer, isContinue);
    // Moves on only once the reveal is over; until then letters still reads the row being scored.
    ++rowIndex;
    co_return score;
}

void WordGuessGrid::setLetterVisibility(bool isVisible) {
    for (const Ref<WordGuessLetterRow>& row : rows) {
        for (const Ref<WordGuessLetterBox>& box : row->boxes) {
            box->setLetterVisibility(isVisible);
        }
    }
}

} // namespace brackwell
