// The pause menu of the word-block game. It shows who is playing, and keeps asking the server for the opponent of a
// match until one has joined. The result "answer" is ABANDON_ANSWER when the player chose to leave the game.
#pragma once

#include "common/time/GameTimer.h"
#include "online/scores/GameType.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Friend;
class FriendAvatar;
class JSON;
class Label;

class IngameMenuDialog : public DialogScript {
public:
    static constexpr const char* ABANDON_ANSWER = "abandon game";
    static constexpr int POLL_SECONDS = 30;

    static inline Ref<IngameMenuDialog> instance;
    // The opponent in the running match, once known. The game's intro shows them too.
    static inline std::shared_ptr<Friend> opponentFriend;

    static void showDialog(std::string matchId, GameType gameType, DialogCallback callback,
                           std::shared_ptr<Friend> replayFriend);
    static void showOfflineDialog(GameType gameType, DialogCallback callback);
    // Learns the opponent from any reply that lists a match's "players".
    static bool getPlayerScoresCallback(const std::string& request, const JSON& reply, bool success);
    static void resetStaticClassData();

    void friendsClicked();
    void inboxClicked();
    static void historyClicked();
    static void leaderboardsClicked();
    static void rafflesClicked();
    void abandonClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void update() override;
    bool isMatch() const { return !isReplay && !matchId.empty(); }
    void initOpponentDisplay();
    void requestPlayerScores();

    Ref<Label> abandonGameLabel;
    Ref<Node> replayElements;
    Ref<FriendAvatar> replayAvatar;
    Ref<Node> singlePlayerElements;
    Ref<FriendAvatar> singlePlayerAvatar;
    Ref<Node> multiplayerElements;
    // The player, then the opponent.
    std::vector<Ref<FriendAvatar>> multiplayerAvatars;
    Ref<Node> opponentLoadingIndicator;
    Ref<Node> noOpponent;

    std::string matchId;
    GameType gameType = GameType::UNKNOWN;
    bool isReplay = false;
    GameTimer requestTimer{POLL_SECONDS};
};

} // namespace brackwell
