/*
 * Shows a challenge and carries out the player's choice. init copies the wager, the currency and
 * the game type out of the record. acceptClicked goes through checkCanAccept, answers the record,
 * waits for that to end, and closes the inbox. declineClicked asks first, and answers only on a
 * yes.
 */
#include "social/inbox/items/InvitationListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "social/inbox/InboxDialog.h"
#include "tutorial/LessonProgress.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(InvitationListItem) {
    BASE(InboxListItemBase);
    FIELDS(wagerLabel);
    HANDLERS(acceptClicked, declineClicked);
}

void InvitationListItem::init(const InboxDataPtr& record) {
    InboxListItemBase::init(record);
    isRematch = record->data.getValue("isRematch", false);
    stat = currency();
    wager = amountOf("wager");
    gameType = static_cast<GameType>(record->data.getValue("gameType", 0));
    mainLabel->setText(isRematch ? fmt::format("{0} Wants A Rematch!", senderName())
                                 : fmt::format("Challenged by {0}", senderName()));
    wagerLabel->setText(Common::formatNumber(wager));
    setGameTypeIcon(gameType);
}

// The checks stop at the first that fails, so the player gets one message at a time. A balance
// equal to the wager passes: 100 coins are enough for a wager of 100.
bool InvitationListItem::checkCanAccept() const {
    if (Main::isAnyGameInProgress()) {
        AlertDialog::showAlert("Please finish the current game before accepting a challenge for a new match.",
                               "Finish Game");
    } else if (!LessonProgress::isFinished()) {
        AlertDialog::showAlert("Please finish the lessons before joining a match.", "Need Lessons");
    } else if (PlayerData::getBalance(stat) < wager) {
        AlertDialog::showAlert(fmt::format("Insufficient {0}", enumName(stat)), "Failed to Join Match");
    } else if (PlayerData::name().empty()) {
        PipkinDialog::show("Please enter your name before starting a game, so I know what to call you. Thanks!\n\n"
                           "(Enter your name\non the main menu.)",
                           "Enter Your Name");
    } else {
        return true;
    }
    return false;
}

Task<> InvitationListItem::acceptClicked() {
    // A second tap would roll the curtain down twice.
    if (inboxData->isAcceptPending || !checkCanAccept()) {
        co_return;
    }
    Sound::play("Challenge Accepted");
    // When this resumes, the view may hold another record, so what follows uses only the static
    // instance, which may be gone by then too.
    co_await inboxData->acknowledge({{"isRematch", isRematch}, {"loadingScreenGameType", gameType}});
    if (InboxDialog::instance) {
        InboxDialog::instance->close();
    }
}

void InvitationListItem::declineClicked() {
    // By the time of the answer, this view may be showing another record.
    const auto onAnswer = [record = inboxData](const Dictionary& result) {
        if (AlertDialog::isYes(result)) {
            Sound::play("Challenge Declined");
            // Answers the captured record, because decline() would answer whichever one the view
            // holds now. In a reused row that could be somebody else's challenge.
            record->acknowledge({{"declined", true}});
            InboxDialog::refreshOpenInbox();
        }
    };
    AlertDialog::showYesNo(fmt::format("Are you sure you want to decline {0}'s challenge?", senderName()), "Decline?",
                           {UNOWNED, onAnswer});
}

} // namespace brackwell
