// A match that waits for players: what it costs, what it pays, and a button that joins it.
#pragma once

#include "social/matches/MatchListItem.h"

namespace brackwell {

class JSON;

class OpenMatchListItem : public MatchListItem {
public:
    using JoinCallback = Callback<void(const std::string& matchId, int wager)>;

    void init(const JSON& data, JoinCallback onJoin);

    void joinClicked() { joinMatchCallback(matchId, wager); }
    void seePlayersClicked();

private:
    DESCRIBED;

    Ref<Label> wagerLabel;
    Ref<Label> prizeLabel;

    int wager = 0;
    JoinCallback joinMatchCallback;
};

} // namespace brackwell
