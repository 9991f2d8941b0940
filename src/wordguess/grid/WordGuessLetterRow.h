// One try of the word guess: five boxes, and the prize for a win on this row. While it holds a valid guess it is green,
// and a tap on it submits that.
#pragma once

#include "engine/core/Event.h"
#include "wordguess/grid/WordGuessLetterBox.h"

namespace brackwell {

class Button;

class WordGuessLetterRow : public Component {
public:
    std::vector<Ref<WordGuessLetterBox>> boxes;

    // Also empties it.
    void init(int rowIndex);
    // An empty box reads as a blank.
    std::string letters() const;
    void setLetters(std::string_view value);
    void refreshBackground(bool isValidWord);
    void setPrizeLabel(std::int64_t prize);
    // Reveals the boxes from left to right; for a continued game, all before the call returns.
    Task<GuessScore> evaluate(std::string answerWord, bool isContinue);
    // A wave of hops runs along the tiles.
    Task<> cheer();

private:
    DESCRIBED;

    void submitWord() { onSubmitWord(); }

    Ref<Image> background;
    Ref<Button> button;
    Ref<Label> prizeLabel;
    Event<> onSubmitWord;
};

} // namespace brackwell
