/*
 * Tells the two kinds of history entry apart and passes each to the view made for it, hiding the
 * other.
 */
#include "social/history/GameHistoryListItemContainer.h"

#include "common/json/JSON.h"
#include "engine/templates/Describe.h"
#include "social/history/GameHistoryListItem.h"
#include "wordguess/dialogs/WordGuessHistoryListItem.h"

namespace brackwell {

DESCRIBE(GameHistoryListItemContainer) {
    FIELDS(historyListItem, wordGuessListItem);
}

// Matches keep a number under the same key, which GameHistoryListItem reads as a GameType. An
// entry without the key counts as a match.
bool GameHistoryListItemContainer::isWordGuess(const JSON& entry) {
    return entry.getValue("game_type", "") == "word_guess";
}

void GameHistoryListItemContainer::init(const JSON& entry) {
    const bool isMatch = !isWordGuess(entry);
    historyListItem->setActive(isMatch);
    wordGuessListItem->setActive(!isMatch);
    if (isMatch) {
        historyListItem->init(entry);
    } else {
        wordGuessListItem->init(entry);
    }
}

} // namespace brackwell
