/*
 * Shows the past games that the server returns for the word-guess game type. One cached list,
 * built on first use, serves both the loading in init and expireHistory, so an expiry reaches the
 * very list that the next opening loads. The rows of the reply land in dataList, from which
 * SetItemContent fills the list items by position.
 */
#include "wordguess/dialogs/WordGuessHistoryDialog.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/api/CachedServerList.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/TopCommon.h"
#include "social/history/GameHistoryDialog.h"
#include "social/matches/GamePlayerScoresDialog.h"
#include "wordguess/WordGuess.h"
#include "wordguess/dialogs/WordGuessHistoryListItem.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

CachedServerList& history() {
    static CachedServerList list("getBonusGameHistory", {{"gameType", WordGuess::GAME_TYPE}});
    return list;
}

} // namespace

DESCRIBE(WordGuessHistoryDialog) {
    BASE(ServerListDialog);
    FIELDS(gameDaysLabel);
}

void WordGuessHistoryDialog::showDialog() {
    Dialog::addToQueue("Word Guess History Dialog", {{"stack", true}});
}

void WordGuessHistoryDialog::expireHistory() {
    history().expire();
}

void WordGuessHistoryDialog::init() {
    TopCommon::setIsShowingNewPersonalBest(false);
    gameDaysLabel->setText(fmt::format("Up to {0} Days Ago", GameHistoryDialog::gameHistoryDays));
    if (load(history())) {
        GamePlayerScoresDialog::cachedPlayerScores.clear();
    }
}

void WordGuessHistoryDialog::SetItemContent(ListItem& item) {
    // The cast needs rows that really are WordGuessHistoryListItem, and at throws on a position
    // outside dataList.
    static_cast<WordGuessHistoryListItem&>(item).init(dataList.at(static_cast<std::size_t>(item.Position)));
}

} // namespace brackwell
