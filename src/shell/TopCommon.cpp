/*
 * Keeps the counters of the top bar in step with the player's data and opens the dialogs behind
 * its buttons. The static methods that change the bar reach it through instance, which awake sets,
 * and do nothing before that. A refresh reads the current totals afresh and passes each to its
 * circle and label.
 */
#include "shell/TopCommon.h"

#include "common/text/Formatting.h"
#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "library/LibraryViewUI.h"
#include "library/subjects/LibrarySubject.h"
#include "online/api/GameEnv.h"
#include "online/player/PlayerData.h"
#include "online/player/PlayerMessage.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "shell/flyers/CoinMeterBox.h"
#include "shell/flyers/HintMeterBox.h"
#include "shell/flyers/RafflesButton.h"
#include "shell/menu/MainMenu.h"
#include "social/friends/FriendsDialog.h"
#include "social/history/GameHistoryDialog.h"
#include "social/inbox/InboxData.h"
#include "social/inbox/InboxDialog.h"
#include "social/rankings/LeaderboardDialog.h"
#include "social/rankings/RaffleDialog.h"
#include "tutorial/LessonProgress.h"

namespace brackwell {
namespace {

// At zero the circle is hidden, though its label is still set.
void showCount(Node& circle, Label& label, std::int64_t count) {
    circle.setActive(count > 0);
    label.setText(Common::formatNumber(count));
}

// True for a named player who has finished the lessons, has never visited the library, and whose
// placed books and library subject both stand at 0. A single sign of use is enough to end the
// hint.
bool hasYetToFindLibrary() {
    return LessonProgress::isFinished() && !PlayerData::name().empty() && !PlayerData::didVisitLibrary() &&
           PlayerData::getBalance(PlayerStat::booksPlaced) == 0 &&
           PlayerData::getBalance(PlayerStat::librarySubject) == 0;
}

} // namespace

DESCRIBE(TopCommon) {
    FIELDS(coinMeterBox, hintMeterBox, rafflesButton, libraryHint, newPersonalBest, testEnvironmentLabel);
    FIELDS(inboxCircle, inboxLabel, friendsCircle, friendsLabel, libraryCircle, libraryLabel);
    HANDLERS(friendsIconClicked, inboxIconClicked);
    HANDLERS(historyButtonClicked, leaderboardButtonClicked, rafflesButtonClicked);
    HANDLERS(libraryClicked);
}

void TopCommon::awake() {
    // Comes first because the two calls below go through instance and would silently do nothing
    // without it.
    instance = this;
    setIsShowingNewPersonalBest(false);
    refreshAllCounters();
    testEnvironmentLabel->setText(fmt::format("{0} Server Environment", Common::toUpper(GameEnv::envString())));
    testEnvironmentLabel->setActive(!GameEnv::isProd());
}

void TopCommon::refreshAllCounters() {
    if (instance) {
        instance->refreshInbox();
        instance->refreshFriends();
        instance->refreshLibrary();
    }
}

void TopCommon::setIsShowingNewPersonalBest(bool value) {
    if (instance) {
        instance->newPersonalBest->setActive(value);
    }
}

void TopCommon::refreshInbox() {
    showCount(*inboxCircle, *inboxLabel, InboxData::inboxMessageCount());
}

void TopCommon::refreshFriends() {
    showCount(*friendsCircle, *friendsLabel, PlayerMessage::getUnreadMessageCountTotal());
}

void TopCommon::refreshLibrary() {
    showCount(*libraryCircle, *libraryLabel, PlayerData::getBalance(PlayerStat::books));
    // Set before the check below, which asks whether the hint and everything above it in the tree
    // are active.
    libraryHint->setActive(hasYetToFindLibrary());
    // Pipkin speaks of the library only when it can be seen: not over a game, nor in the middle of a start-up.
    if (libraryHint->isActiveInHierarchy() && MainMenu::didGetStartupData) {
        Sound::play("Library Intro 1");
    }
}

void TopCommon::friendsIconClicked() {
    FriendsDialog::showDialog();
}

void TopCommon::libraryClicked() {
    MainMenu::instance->libraryView->show(&LibrarySubject::latestWithRoom());
}

void TopCommon::inboxIconClicked() {
    // Unlike the friends dialog, the inbox takes the place of whatever dialogs are open.
    Dialog::killAllDialogs();
    InboxDialog::showDialog();
}

void TopCommon::historyButtonClicked() {
    GameHistoryDialog::showDialog();
}

void TopCommon::leaderboardButtonClicked() {
    LeaderboardDialog::showDialog();
}

void TopCommon::rafflesButtonClicked() {
    RaffleDialog::showDialog();
}

} // namespace brackwell
