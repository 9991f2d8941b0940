/*
 * Plays one of three opening animations and reports when it is over. Each public play method goes
 * through play, which stores the callback, switches the node on and starts the named state. The
 * callback runs from onDisable, so switching the node off for another reason reports the end as
 * well.
 */
#include "game/panels/GameIntroAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/templates/Describe.h"
#include "online/player/Friend.h"
#include "presentation/sound/Sound.h"
#include "social/widgets/FriendAvatar.h"

namespace brackwell {

namespace {

// Seconds into the versus animation.
constexpr float MATCH_SOUND_TIME = 0.7667f;
constexpr float REMATCH_VOICE_TIME = 1.5f;
constexpr float GOOD_LUCK_VOICE_TIME = 2.5f;

} // namespace

DESCRIBE(GameIntroAnimation) {
    FIELDS(animator, friendAvatars, waitingForOpponent, gameTypeIcons);
}

void GameIntroAnimation::setGameTypeIcon(GameType gameType) {
    int index = 0;
    for (const auto& icon : gameTypeIcons) {
        // Just the icon whose position equals the enum's value is on, so the list must keep the
        // enum's order.
        icon->setActive(index++ == static_cast<int>(gameType));
    }
}

void GameIntroAnimation::playNewOpponent(const FriendPtr& opponentFriend, Callback<> onFinished, bool isRematch) {
    play("Player VS Player", std::move(onFinished));
    friendAvatars.at(0)->init(Friend::currentPlayer);
    waitingForOpponent->setActive(!opponentFriend);
    // Without an opponent this avatar is hidden and never initialised, and the waiting sign is on
    // instead.
    friendAvatars.at(1)->setActive(opponentFriend != nullptr);
    if (opponentFriend) {
        friendAvatars.at(1)->init(opponentFriend);
    }

    // The delays count from this call, so they must be retimed if the animation changes.
    Sound::playDelayed("Match 8", MATCH_SOUND_TIME);
    if (isRematch) {
        Sound::playDelayed("Rematch", REMATCH_VOICE_TIME);
    }
    Sound::playDelayed("Good Luck", GOOD_LUCK_VOICE_TIME);
}

void GameIntroAnimation::playNoOpponent(Callback<> onFinished) {
    play("No Opponent", std::move(onFinished));
}

void GameIntroAnimation::playFtue(Callback<> onFinished) {
    play("FTUE", std::move(onFinished));
}

void GameIntroAnimation::play(std::string_view stateName, Callback<> onFinished) {
    finishedCallback = std::move(onFinished);
    setActive(true);
    animator->play(stateName);
}

void GameIntroAnimation::onDisable() {
    // The field is emptied before the call, so the callback runs once and may itself start another
    // intro without its new callback being wiped.
    std::exchange(finishedCallback, nullptr)();
}

} // namespace brackwell
