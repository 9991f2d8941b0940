// The six rows of a word guess, filled from the top. It needs no screen behind it, so it also shows the demonstration
// of the intro and the past games of a history list.
#pragma once

#include "wordguess/grid/WordGuessLetterRow.h"

namespace brackwell {

class WordGuessGrid : public Component {
public:
    std::vector<Ref<WordGuessLetterRow>> rows;

    // Empties every row.
    void init(std::string answerWord);
    const std::string& answerWord() const { return answer; }

    // The number of rows once all are used.
    int currentRowIndex() const { return rowIndex; }
    bool hasRowLeft() const { return rowIndex < std::ssize(rows); }
    WordGuessLetterRow& currentRow() const { return *rows.at(static_cast<std::size_t>(rowIndex)); }
    // Of the current row; empty when none is left.
    std::string letters() const { return hasRowLeft() ? currentRow().letters() : ""; }
    void setLetters(std::string_view value) { currentRow().setLetters(value); }

    // Scores and reveals the current row, and then moves on to the next.
    Task<GuessScore> evaluate(bool isContinue);
    void setLetterVisibility(bool isVisible);

private:
    DESCRIBED;

    std::string answer;
    int rowIndex = 0;
};

} // namespace brackwell
