// How a match ended: the winner, the two scores that matter, the place, and the prize if there is one.
#pragma once

#include "social/inbox/items/AcknowledgeableListItemBase.h"

namespace brackwell {

class MatchResultListItem : public AcknowledgeableListItemBase {
public:
    void init(const InboxDataPtr& record) override;
    void acknowledgeClicked() override;
    void dismissClicked();
    void playersClicked();

private:
    DESCRIBED;

    Ref<Label> winnerNameLabel;
    Ref<Label> scoreTextLabel;
    Ref<Label> scoreLabel;
    // May be the same label as topScoreTextLabel.
    Ref<Label> opponentScoreLabel;
    Ref<Label> topScoreTextLabel;
    Ref<Label> topScoreLabel;
    Ref<Label> placeLabel;
    Ref<Node> dismissButton;

    // As the template has them, to put back after a race.
    std::string scoreCaption;
    std::string topScoreCaption;

    std::string matchId;
    GameType gameType = GameType::UNKNOWN;
    std::string randomHash;
    int rank = 0;
};

} // namespace brackwell
