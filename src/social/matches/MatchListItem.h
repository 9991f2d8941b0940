// The base of a row about one match, in the history or among the open matches: its kind, its id and how full it is.
#pragma once

#include "online/scores/GameType.h"
#include "presentation/list/ListItem.h"

namespace brackwell {

class Label;
class SlicedMeter;

class MatchListItem : public ListItem {
protected:
    void showMatch(std::string id, GameType type);
    void showPlayersMeter(int count, int playerCount);
    // A newer server may know more types than this build does.
    std::string_view gameTypeName() const;

    std::string matchId;
    GameType gameType = GameType::UNKNOWN;
    Ref<Label> headerLabel;

private:
    DESCRIBED;

    std::vector<Ref<Node>> gameTypeIcons;
    Ref<Label> matchIdLabel;
    Ref<SlicedMeter> playersMeter;
    Ref<Label> playersMeterLabel;
};

} // namespace brackwell
