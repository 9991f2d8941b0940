// A past word-guess game as a row of a history list, with its grid in small. A tap opens the game read-only.
// Its template is the piece "Word Guess History Item".
#pragma once

#include "presentation/list/ListItem.h"

namespace brackwell {

class JSON;
class Label;
class WordGuessGrid;

class WordGuessHistoryListItem : public ListItem {
public:
    void init(const JSON& record);
    void onClick();

private:
    DESCRIBED;

    void fillGrid();

    Ref<Label> headerLabel;
    Ref<Label> resultLabel;
    Ref<Label> prizeLabel;
    Ref<WordGuessGrid> grid;

    std::string gameId;
    std::string clientDateString;
    std::string answerWord;
    std::vector<std::string> guesses;
};

} // namespace brackwell
