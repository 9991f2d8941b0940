// The weekly leaderboards of the player and their friends: for each game type the best single score and the total, as
// they stand this week and as they ended last week.
#pragma once

#include "social/rankings/Standings.h"
#include "social/rankings/WeeklyListDialog.h"

namespace brackwell {

class ChoiceRow;

class LeaderboardDialog : public WeeklyListDialog {
public:
    enum class TimeframeFilterOption { CURRENT, PREVIOUS };
    enum class LeaderboardTypeFilterOption { High_Score, Total_Score };

    // The coins for winning a leaderboard or a raffle, as the server says at start-up.
    static inline int prizeAmount = 0;

    static void showDialog();

    void gameTypeFilterButtonClicked(int index);
    void leaderboardTypeFilterButtonClicked() { refreshList(); }

    int itemCount() const override { return static_cast<int>(dataList.size()); }
    void SetItemContent(ListItem& item) override;

private:
    DESCRIBED;

    void init() override;
    void selectRows(const JSON& reply) override;
    void setGameTypeFilter(GameType type);

    Ref<ChoiceRow> gameTypeButtons;
    Ref<ChoiceRow> leaderboardTypeButtons;
    Ref<Node> lowestTimeButton;
    std::vector<LeaderboardEntry> dataList;
};

} // namespace brackwell
