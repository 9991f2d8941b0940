// One match in the history: the player's result, and either the winner and the prize or how many have yet to finish.
#pragma once

#include "social/matches/MatchListItem.h"

namespace brackwell {

class JSON;
class RankMedal;

class GameHistoryListItem : public MatchListItem {
public:
    void init(const JSON& entry);
    void seePlayersClicked();

private:
    DESCRIBED;

    void showOutcome(const JSON& entry);
    void showPrize(const JSON& entry);

    Ref<Label> scoreTextLabel, scoreLabel;
    Ref<Label> winnerScoreTextLabel, winnerScoreLabel;
    Ref<Label> wordCountLabel;
    Ref<Label> placeLabel;
    Ref<RankMedal> placeMedal;
    Ref<Node> winnerNameBox;
    Ref<Label> winnerNameLabel;
    Ref<Node> playersMeterBox;
    Ref<Node> unfinishedPrizeBox, winPrizeBox, losePrizeBox;
    Ref<Label> unfinishedPrizeLabel, winPrizeLabel, losePrizeLabel;
    Ref<Label> seePlayersButtonLabel;

    bool isFinishedMatch = false;
    std::string randomHash;
};

} // namespace brackwell
