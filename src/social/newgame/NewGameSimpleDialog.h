// Asks what to play and against whom: nobody, a random opponent or a friend, at the lowest wager. The result has
// "gameType" only when a game is to start, and for a match also "playerCountTier", "wagerTier" and "currency". The
// curtain is down by then.
#pragma once

#include "online/scores/GameType.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class ChoiceRow;
class Friend;
class FriendAvatar;
class Label;

class NewGameSimpleDialog : public DialogScript {
public:
    static void show(DialogCallback callback, std::shared_ptr<Friend> challengeFriend = {},
                     std::string rematchRandomHash = "", GameType rematchGameType = GameType::UNKNOWN);

    void gameTypeButtonClicked(int index);
    void challengeFriendClicked();
    void startClicked();
    void startSinglePlayerClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void update() override;
    void setGameType(GameType type);
    void initChallengeFriend();
    void friendPicked(const Dictionary& result);
    void showWager();
    Task<> startGame(bool isMatch);
    bool checkCanWager() const;
    Task<> highlightHeader();

    Ref<ChoiceRow> gameTypeButtons;
    Ref<Label> gameTypeHeaderLabel;
    Ref<Node> rematchMask;
    Ref<Node> matchmakingBox;
    Ref<Node> directChallengeBox;
    Ref<FriendAvatar> playerAvatar;
    Ref<FriendAvatar> friendAvatar;
    Ref<Node> differentFriendButton;
    Ref<Label> challengeFriendLabel;
    Ref<Label> directChallengeStartLabel;
    Ref<Label> randomOpponentStartLabel;

    GameType gameType = GameType::UNKNOWN;
    std::int64_t wagerAmount = 0;
    std::shared_ptr<Friend> challengeFriend;
    bool didStart = false;
};

} // namespace brackwell
