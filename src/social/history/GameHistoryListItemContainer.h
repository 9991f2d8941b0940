// A row of the history, which holds a view for a match and one for a word-guess game, and shows the one that fits.
#pragma once

#include "presentation/list/ListItem.h"

namespace brackwell {

class GameHistoryListItem;
class JSON;
class WordGuessHistoryListItem;

class GameHistoryListItemContainer : public ListItem {
public:
    static bool isWordGuess(const JSON& entry);

    void init(const JSON& entry);

private:
    DESCRIBED;

    Ref<GameHistoryListItem> historyListItem;
    Ref<WordGuessHistoryListItem> wordGuessListItem;
};

} // namespace brackwell
