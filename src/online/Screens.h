// Everything that the player's data asks of the layers above it. Screens don't watch that data: whatever changes it
// refreshes them through here. A screen that is not there is left alone.
#pragma once

#include "common/currency/PlayerStat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brackwell {

class Friend;

namespace Screens {

void refreshMeterBoxes(PlayerStat stat, bool isImmediate);
void refreshCounters();
void refreshPlayerName();
void refreshSignInButtons();
void refreshAvatar();
void refreshMenuButtons();
void refreshDailyChallenge();
void refreshHighScores(const std::shared_ptr<Friend>& player);
void refreshFriends();
void refreshChat();
// The balance is taken when the dialog closes and its icons land.
void showGrant(std::int64_t amount, std::int64_t balance, PlayerStat currency, const std::string& message,
               const std::string& sound = "");
void landFlyingIcons();

void registerInboxEvents();
bool inboxHoldsBadge(int badgeNumber);
void deleteFriendRequest(const std::string& senderId);
void clearInbox();

void forgetTutorialIntro();
// Closes every dialog, and runs the start-up sequence again.
void refreshGame();

} // namespace Screens
} // namespace brackwell
