// The weekly raffles: the tickets that the player and their friends hold for the next draw, and who won the past ones.
#pragma once

#include "social/rankings/Standings.h"
#include "social/rankings/WeeklyListDialog.h"

namespace brackwell {

class ChoiceRow;

class RaffleDialog : public WeeklyListDialog {
public:
    enum class TimeframeFilterOption { CURRENT, WINNERS };

    static void showDialog();

    void raffleTypeFilterButtonClicked() { refreshList(); }

    int itemCount() const override { return static_cast<int>(dataList.size()); }
    void SetItemContent(ListItem& item) override;

private:
    DESCRIBED;

    void init() override;
    void selectRows(const JSON& reply) override;

    Ref<ChoiceRow> raffleTypeButtons;
    std::vector<RaffleEntry> dataList;
};

} // namespace brackwell
