// The short scene that opens a game: the two players of a match, or else the game type alone. The animation ends by
// switching this node off, which is what tells the game that play begins.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Animator;
class Friend;
class FriendAvatar;
enum class GameType;

class GameIntroAnimation : public Component {
public:
    void setGameTypeIcon(GameType gameType);
    // Without an opponent yet, a waiting sign takes their place.
    void playNewOpponent(const std::shared_ptr<Friend>& opponentFriend, Callback<> onFinished, bool isRematch);
    void playNoOpponent(Callback<> onFinished);
    void playFtue(Callback<> onFinished);

private:
    DESCRIBED;

    void onDisable() override;
    void play(std::string_view stateName, Callback<> onFinished);

    Ref<Animator> animator;
    // The player's, then the opponent's.
    std::vector<Ref<FriendAvatar>> friendAvatars;
    Ref<Node> waitingForOpponent;
    // Indexed by GameType.
    std::vector<Ref<Node>> gameTypeIcons;
    Callback<> finishedCallback;
};

} // namespace brackwell
