/*
 * Passes each request on to the screen, dialog or data class that it concerns, and holds no state
 * itself. Requests for the main menu and the counters check for an instance first, and those for a
 * dialog look for an open one; where there is none, they do nothing. The others call static
 * functions directly.
 */
#include "online/Screens.h"

#include "common/text/Text.h"
#include "engine/ui/TextField.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/flyers/CurrencyMeterBox.h"
#include "shell/menu/MainMenu.h"
#include "social/account/SocialButtons.h"
#include "social/friends/ChatDialog.h"
#include "social/friends/FriendsDialog.h"
#include "social/inbox/InboxData.h"
#include "social/results/HighScoresDialog.h"
#include "social/store/CurrencyGrantDialog.h"
#include "tutorial/LessonProgress.h"

namespace brackwell::Screens {

void refreshMeterBoxes(PlayerStat stat, bool isImmediate) {
    CurrencyMeterBox::refreshAll(stat, isImmediate);
}

void refreshCounters() {
    // refreshAllCounters is called on the class, not on the instance, so this check is what ties
    // it to a TopCommon being there.
    if (TopCommon::instance) {
        TopCommon::refreshAllCounters();
    }
}

void refreshPlayerName() {
    if (MainMenu::instance) {
        // Set without notifying, so that showing the stored name isn't taken for the player
        // entering a new one.
        MainMenu::instance->playerNameInput->setTextWithoutNotify(PlayerData::name());
    }
}

void refreshSignInButtons() {
    SocialButtons::setCurrentStatus();
}

void refreshAvatar() {
    if (MainMenu::instance) {
        MainMenu::instance->setAvatarIcon();
    }
}

void refreshMenuButtons() {
    if (MainMenu::instance) {
        MainMenu::instance->refreshButtons();
    }
}

void refreshDailyChallenge() {
    if (MainMenu::instance) {
        MainMenu::instance->refreshDailyBonusButtons();
    }
}

void refreshHighScores(const std::shared_ptr<Friend>& player) {
    // Compares the pointers, not the players' ids: the dialog must hold this same Friend object to
    // be refreshed.
    if (auto* dialog = Dialog::findOpen<HighScoresDialog>(); dialog && dialog->player() == player) {
        dialog->refreshData();
    }
}

void refreshFriends() {
    if (auto* dialog = Dialog::findOpen<FriendsDialog>()) {
        dialog->refreshFriendsList();
    }
}

void refreshChat() {
    if (auto* dialog = Dialog::findOpen<ChatDialog>()) {
        dialog->refreshMessageList();
    }
}

void showGrant(std::int64_t amount, std::int64_t balance, PlayerStat currency, const std::string& message,
               const std::string& sound) {
    CurrencyGrantDialog::showDialog(amount, balance, currency, message, sound);
}

void landFlyingIcons() {
    IconFlyer::cleanupAllFlyingIcons();
}

void registerInboxEvents() {
    for (const auto& kind : enumMembers<InboxData::Type>()) {
        // The key is the enum's name in lower case, so BADGE_RECEIVED is registered as
        // "badge_received". One handler serves every type, and a new InboxData::Type is picked up
        // here by itself.
        APIManager::playerEventCallbacks[Common::toLower(kind.name)] = InboxData::processEvent;
    }
}

bool inboxHoldsBadge(int badgeNumber) {
    return std::ranges::any_of(InboxData::all, [badgeNumber](const InboxDataPtr& event) {
        // An event without a "badgeId" reads as -1, which matches no badge number from 0 up.
        return event->type == InboxData::Type::BADGE_RECEIVED && event->data.getValue("badgeId", -1) == badgeNumber;
    });
}

void deleteFriendRequest(const std::string& senderId) {
    InboxData::deleteFriendRequest(senderId);
}

void clearInbox() {
    InboxData::clear();
}

void forgetTutorialIntro() {
    LessonProgress::setDidIntro(false);
}

void refreshGame() {
    Main::refreshGame();
}

} // namespace brackwell::Screens
