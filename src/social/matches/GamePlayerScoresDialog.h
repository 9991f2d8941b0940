// The players of one match and their results. Until the match is over it gives away neither the standings nor anybody
// else's result; afterwards the same board can be played again, alone or as a rematch.
#pragma once

#include "common/json/JSON.h"
#include "online/scores/GameType.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Button;
class Friend;
class GamePlayerScoreListItem;
class Label;
class ListStatus;

class GamePlayerScoresDialog : public DialogScript {
public:
    struct KeptReply {
        JSON reply;
        bool wasFinished = false;
    };
    // The last reply for each match id. A history dialog empties it whenever it asks for its own list.
    static inline std::map<std::string, KeptReply> cachedPlayerScores;

    static void show(std::string matchId, bool isFinishedMatch, GameType gameType, std::string randomHash);

    void rematchClicked();
    void singlePlayerClicked();
    void closeClicked() { close(); }

private:
    DESCRIBED;

    void init() override;
    bool getPlayerScoresCallback(const std::string& request, const JSON& reply, bool success);
    void showPlayers(std::vector<JSON> players);
    // Whether a game may start now. If not, it tells the player why.
    static bool isValid();

    Ref<Label> headerLabel;
    Ref<ListStatus> listStatus;
    Ref<GamePlayerScoreListItem> playerScoreTemplate;
    Ref<GamePlayerScoreListItem> progressiveTimeTemplate;
    Ref<Node> playAgainButtons;
    Ref<Button> rematchButton;
    Ref<Label> rematchButtonLabel;
    Ref<Node> rematchUnavailable;
    Ref<Node> unfinishedMatchInfo;

    std::string matchId;
    bool isFinishedMatch = false;
    GameType gameType = GameType::WORD_COUNT;
    std::string randomHash;
    std::shared_ptr<Friend> rematchFriend;
};

} // namespace brackwell
