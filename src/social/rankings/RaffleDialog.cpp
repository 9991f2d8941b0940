/*
 * Shows the current ticket holders or the past winners of one raffle type. As with the
 * leaderboards, the button rows hold the choice, and selectRows() reads it back to pick rows from
 * the reply, so button order and enum values have to agree.
 */
#include "social/rankings/RaffleDialog.h"

#include "engine/templates/Describe.h"
#include "online/api/CachedServerList.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/list/ListStatus.h"
#include "presentation/widgets/ChoiceRow.h"
#include "social/rankings/RaffleListItemContainer.h"

namespace brackwell {
namespace {

// Shared by every opening of the dialog.
CachedServerList raffles{"getRaffleFriends"};

} // namespace

DESCRIBE(RaffleDialog) {
    BASE(WeeklyListDialog);
    FIELDS(raffleTypeButtons);
    HANDLERS(raffleTypeFilterButtonClicked);
}

void RaffleDialog::showDialog() {
    Dialog::addToQueue("Raffle Dialog", {{"stack", true}});
}

void RaffleDialog::init() {
    WeeklyListDialog::init();
    // Both rows need a choice before load(), since selectRows() turns them into a timeframe and a
    // raffle type.
    timeframeButtons->select(static_cast<int>(TimeframeFilterOption::CURRENT));
    raffleTypeButtons->select(static_cast<int>(RaffleType::MULTIPLAYER_GAMES_FINISHED));
    load(raffles);
}

void RaffleDialog::selectRows(const JSON& reply) {
    const auto type = static_cast<RaffleType>(raffleTypeButtons->chosen());
    const bool isCurrent = timeframeButtons->chosen() == static_cast<int>(TimeframeFilterOption::CURRENT);
    dataList = isCurrent ? Standings::ticketHolders(reply, type) : Standings::raffleWinners(reply, type);
    listStatus->chooseEmptyText(timeframeButtons->chosen());
}

void RaffleDialog::SetItemContent(ListItem& item) {
    static_cast<RaffleListItemContainer&>(item).init(dataList.at(static_cast<size_t>(item.Position)));
}

} // namespace brackwell
