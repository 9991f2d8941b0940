#include "online/Screens.h"

namespace brackwell::Screens {

void refreshMeterBoxes(PlayerStat, bool) {}

void refreshCounters() {}

void refreshPlayerName() {}

void refreshAvatar() {}

void refreshMenuButtons() {}

void refreshDailyChallenge() {}

void refreshHighScores(const std::shared_ptr<Friend>&) {}

void refreshFriends() {}

void refreshChat() {}

void showGrant(std::int64_t, std::int64_t, PlayerStat, const std::string&) {}

void registerInboxEvents() {}

bool inboxHoldsBadge(int) {
    return false;
}

void deleteFriendRequest(const std::string&) {}

void clearInbox() {}

void forgetTutorialIntro() {}

void refreshGame() {}

} // namespace brackwell::Screens
