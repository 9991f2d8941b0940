// One other player, with what can be done about them. A friend's template offers a challenge, chat, coins, high scores,
// their code and unfriending; anybody else's offers a friend request.
#pragma once

#include "engine/render/Sprite.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class BadgesScoller;
class Friend;
class FriendAvatar;
class JSON;
class Label;

class FriendDetailsDialog : public DialogScript {
public:
    static inline const std::vector<std::int64_t> possibleGiftAmounts{1000, 5000, 10000, 25000, 50000, 100000};

    static void showDialog(std::shared_ptr<Friend> shownPlayer);
    // The command is "requestFriend" or "addFriend": the server answers both alike.
    static void sendFriendRequest(std::string command, std::string busyText, const std::string& friendId);

    void challengeClicked();
    void messagesClicked();
    void sendFriendRequestClicked();
    void sendCoinsClicked();
    void requestCoinsClicked();
    void removeFriendClicked();
    void highScoresClicked();
    void shareFriendClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    static void requestCallback(const std::string& friendId, const JSON& reply);
    void giftAmountPicked(const Dictionary& result);
    void requestAmountPicked(const Dictionary& result);
    void removalAnswered(const Dictionary& result);

    Ref<Label> nameLabel;
    Ref<FriendAvatar> friendAvatar;
    Sprite coinSprite;
    Ref<BadgesScoller> badgesScroller;

    std::shared_ptr<Friend> player;
};

} // namespace brackwell
