/*
 * Shows one leaderboard at a time, picked by timeframe, game type and kind of score. The button
 * rows themselves hold the choice: a click on a filter calls refreshList(), and selectRows() reads
 * the chosen indexes back and has Standings pick the rows out of the reply. The order of the
 * buttons therefore has to match the values of the enums they are cast to and from.
 */
#include "social/rankings/LeaderboardDialog.h"

#include "engine/templates/Describe.h"
#include "online/api/CachedServerList.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/list/ListStatus.h"
#include "presentation/widgets/ChoiceRow.h"
#include "social/rankings/LeaderboardListItemContainer.h"

namespace brackwell {
namespace {

// Lives outside the dialog, so every opening uses the same list.
CachedServerList leaderboards{"getLeaderboardFriends"};

} // namespace

DESCRIBE(LeaderboardDialog) {
    BASE(WeeklyListDialog);
    FIELDS(gameTypeButtons, leaderboardTypeButtons, lowestTimeButton);
    HANDLERS(gameTypeFilterButtonClicked, leaderboardTypeFilterButtonClicked);
}

void LeaderboardDialog::showDialog() {
    Dialog::addToQueue("Leaderboard Dialog", {{"stack", true}});
}

void LeaderboardDialog::init() {
    WeeklyListDialog::init();
    // The starting choices are made before load(), because selectRows() depends on them.
    timeframeButtons->select(static_cast<int>(TimeframeFilterOption::CURRENT));
    leaderboardTypeButtons->select(static_cast<int>(LeaderboardTypeFilterOption::High_Score));
    setGameTypeFilter(GameType::WORD_COUNT);
    load(leaderboards);
}

void LeaderboardDialog::gameTypeFilterButtonClicked(int index) {
    setGameTypeFilter(static_cast<GameType>(index));
    refreshList();
}

void LeaderboardDialog::setGameTypeFilter(GameType type) {
    gameTypeButtons->select(static_cast<int>(type));
    // Times don't add up, so a race has only the one board.
    const bool isRace = type == GameType::PROGRESSIVE_RACE;
    if (isRace) {
        // selectRows() reads this row even while it is hidden. If Total_Score stayed chosen, the
        // race would be listed by its totals.
        leaderboardTypeButtons->select(static_cast<int>(LeaderboardTypeFilterOption::High_Score));
    }
    leaderboardTypeButtons->setActive(!isRace);
    lowestTimeButton->setActive(isRace);
}

void LeaderboardDialog::selectRows(const JSON& reply) {
    const auto gameType = static_cast<GameType>(gameTypeButtons->chosen());
    const bool isTotal = leaderboardTypeButtons->chosen() == static_cast<int>(LeaderboardTypeFilterOption::Total_Score);
    const bool isCurrent = timeframeButtons->chosen() == static_cast<int>(TimeframeFilterOption::CURRENT);
    dataList = isCurrent ? Standings::currentLeaders(reply, gameType, isTotal)
                         : Standings::previousLeaders(reply, gameType, isTotal);
    listStatus->chooseEmptyText(timeframeButtons->chosen());
}

void LeaderboardDialog::SetItemContent(ListItem& item) {
    // The item's position is an index into dataList, so both must come from the same refresh.
    static_cast<LeaderboardListItemContainer&>(item).init(dataList.at(static_cast<size_t>(item.Position)));
}

} // namespace brackwell
