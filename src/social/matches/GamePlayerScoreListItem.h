// One player of a match with their place and result, and a button that fetches and shows the words that they played.
#pragma once

#include "online/scores/GameType.h"
#include "social/widgets/PlayerListItem.h"

namespace brackwell {

class Button;
class RankMedal;
struct GameScore;

class GamePlayerScoreListItem : public PlayerListItem {
public:
    void init(const std::string& matchId, bool isFinishedMatch, int rank, const JSON& data, GameType gameType);
    void wordsClicked();

private:
    DESCRIBED;

    void getWordsPlayedCallback(const JSON& reply);

    Ref<RankMedal> rankBox;
    Ref<Node> finishedIcon;
    Ref<Node> playingIcon;
    Ref<Label> scoreLabel;
    // A race's row has none.
    Ref<Label> highWordScoreLabel;
    Ref<Button> wordsButton;
    Ref<Label> wordsButtonLabel;

    std::shared_ptr<GameScore> result;
};

} // namespace brackwell
