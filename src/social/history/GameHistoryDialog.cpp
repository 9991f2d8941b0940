/*
 * Turns the server's history reply into the rows of the chosen filter. selectRows merges the
 * reply's two lists, sorts them by time and fills dataList, from which itemCount and
 * SetItemContent then serve the rows. A tap on a filter goes through refreshList and fetches
 * nothing here itself.
 */
#include "social/history/GameHistoryDialog.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/api/CachedServerList.h"
#include "online/player/Friend.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/widgets/ChoiceRow.h"
#include "shell/TopCommon.h"
#include "social/history/GameHistoryListItemContainer.h"
#include "social/matches/GamePlayerScoresDialog.h"
#include "social/results/HighScoresDialog.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

CachedServerList history{"getGameHistory"};

// The two kinds of entry keep their time under different keys. A text that can't be parsed gives
// the earliest time there is, so its entry sorts to the end instead of being lost.
DateTime getSortDateTime(const JSON& entry) {
    const std::string text =
        entry.getValue(GameHistoryListItemContainer::isWordGuess(entry) ? "timestamp" : "sort_timestamp", "");
    const std::optional<DateTime> time = DateTime::parse(text);
    if (!time) {
        Log::warning("Failed to parse datetime string: {0}", text);
    }
    return time.value_or(DateTime::minValue());
}

} // namespace

DESCRIBE(GameHistoryDialog) {
    BASE(ServerListDialog);
    FIELDS(gameDaysLabel, filterButtons);
    HANDLERS(filterButtonClicked, highScoresClicked);
}

void GameHistoryDialog::showDialog() {
    Dialog::addToQueue("Game History Dialog", {{"stack", true}});
}

void GameHistoryDialog::init() {
    TopCommon::setIsShowingNewPersonalBest(false);
    gameDaysLabel->setText(fmt::format("Up to {0} Days Ago", gameHistoryDays));
    // selectRows reads this choice, so it is made before load can bring rows.
    filterButtons->select(static_cast<int>(FilterOption::FINISHED));
    if (load(history)) {
        GamePlayerScoresDialog::cachedPlayerScores.clear();
    }
}

void GameHistoryDialog::selectRows(const JSON& reply) {
    const bool wantsPending = static_cast<FilterOption>(filterButtons->chosen()) == FilterOption::PENDING;
    // A multimap, since entries of the same time must all stay; among those, matches come before
    // word-guess games, in the order of insertion.
    std::multimap<DateTime, JSON, std::greater<>> newestFirst;
    for (const char* key : {"history", "wordGuessHistory"}) {
        for (const JSON& entry : reply.getJsonArray(key)) {
            // An entry without a finishing time is pending: empty gives true, which equals
            // wantsPending under PENDING and differs from it under FINISHED.
            if (entry.getValue("match_finished_timestamp", "").empty() == wantsPending) {
                newestFirst.emplace(getSortDateTime(entry), entry);
            }
        }
    }
    dataList.clear();
    for (const auto& [time, entry] : newestFirst) {
        dataList.push_back(entry);
    }
}

void GameHistoryDialog::SetItemContent(ListItem& item) {
    static_cast<GameHistoryListItemContainer&>(item).init(dataList.at(static_cast<size_t>(item.Position)));
}

void GameHistoryDialog::highScoresClicked() {
    HighScoresDialog::show(Friend::currentPlayer);
}

} // namespace brackwell
