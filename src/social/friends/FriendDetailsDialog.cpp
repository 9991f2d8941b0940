/*
 * Shows one other player and carries out what is asked for about them. Challenge, chat, high
 * scores and the code open other dialogs, whereas friend requests, coins and removal each fill in
 * a BusyCall and send it. Coins take two steps: a number picker reports an amount, and
 * sendCoinCall turns it into the call's arguments. A reply may come when the dialog is gone, so
 * the reply handlers are UNOWNED and carry what they need themselves.
 */
#include "social/friends/FriendDetailsDialog.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "online/AnalyticsEvent.h"
#include "online/Screens.h"
#include "online/api/BusyCall.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/CoinText.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/Message.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "shell/menu/MainMenu.h"
#include "social/friends/ChatDialog.h"
#include "social/inbox/InboxData.h"
#include "social/newgame/NewGameSimpleDialog.h"
#include "social/newgame/NumberPickerDialog.h"
#include "social/qr/QRScannerDialog.h"
#include "social/results/HighScoresDialog.h"
#include "social/widgets/BadgesScoller.h"
#include "social/widgets/FriendAvatar.h"
#include "tutorial/LessonProgress.h"

namespace brackwell {
namespace {

std::int64_t ownCoins() {
    return PlayerData::getBalance(PlayerStat::coins);
}

// Completes a call with the amount that was picked, and sends it. Without an amount nothing is sent.
void sendCoinCall(BusyCall call, const Friend& to, const Dictionary& pickerResult) {
    // A result without "value" reads as 0. No amount on offer is 0, so that can't be mistaken for
    // a choice.
    const auto amount = DictionaryExt::getValueWithDefault(pickerResult, "value", std::int64_t{0});
    if (amount == 0) {
        return;
    }
    // Goes out before the call does, so the event counts attempts, including those the server then
    // refuses. The command doubles as the event's name.
    AnalyticsEvent::send(call.command,
                         {{"toPlayerId", to.playerId}, {"currency", "coins"}, {"currencyAmount", amount}});
    // sendCoinsClicked looks for an unsettled gift by this same "friendId" key, so the two have to
    // stay alike.
    call.args = {{"friendId", to.playerId}, {"currency", "coins"}, {"amount", amount}};
    call.send();
}

// The handler keeps the bare pointers and runs after the caller has returned. Pass string
// literals, or other text that outlives the call.
Callback<void(const JSON&)> announcement(const char* sound, const char* toast) {
    return {UNOWNED, [sound, toast](const JSON&) {
                Sound::play(sound);
                Message::show(toast);
            }};
}

// Lacks only its arguments. A new gift and the repeat of an unsettled one both start from here, so
// both are announced and refused in the same way.
BusyCall giftCall() {
    return {.busyText = "Sending Coins...",
            .command = "giftCurrency",
            .failureMessage = "Server error while trying to send coin gift.",
            .refusalMessage = "Gift failed.\n{0}",
            .takesBalance = true,
            .onGranted = announcement("Send Coin Gift", "Coin gift sent!")};
}

} // namespace

DESCRIBE(FriendDetailsDialog) {
    BASE(DialogScript);
    FIELDS(nameLabel, friendAvatar, coinSprite, badgesScroller);
    HANDLERS(challengeClicked, messagesClicked, sendFriendRequestClicked, sendCoinsClicked, requestCoinsClicked);
    HANDLERS(removeFriendClicked, highScoresClicked, shareFriendClicked, closeClicked);
}

void FriendDetailsDialog::showDialog(FriendPtr shownPlayer) {
    // The flag is read once, at opening, and picks the template; the handlers for both templates
    // are in this one class.
    Dialog::addToQueue(shownPlayer->isActualFriend ? "Friend Details Dialog" : "Non-Friend Details Dialog",
                       {{"friend", shownPlayer}, {"stack", true}});
}

void FriendDetailsDialog::init() {
    player = arg("friend", FriendPtr());
    friendAvatar->init(player);
    nameLabel->setText(player->name());
    badgesScroller->init(player);
}

void FriendDetailsDialog::challengeClicked() {
    Sound::play("Challenge A Friend");
    // The order matters when both conditions hold: the unfinished game is reported before the
    // unfinished lessons.
    if (Main::isAnyGameInProgress()) {
        AlertDialog::showAlert("Please finish the current game before challenging a friend to a new match.",
                               "Finish Game");
    } else if (!LessonProgress::isFinished()) {
        AlertDialog::showAlert("Please finish the lessons before challenging friends to a match.", "Finish Lessons");
    } else {
        NewGameSimpleDialog::show({UNOWNED, MainMenu::newGameDialogCallback}, player);
    }
}

void FriendDetailsDialog::messagesClicked() {
    ChatDialog::show(player);
}

void FriendDetailsDialog::highScoresClicked() {
    HighScoresDialog::show(player);
}

void FriendDetailsDialog::shareFriendClicked() {
    QRScannerDialog::showDialog(player);
}

void FriendDetailsDialog::sendFriendRequestClicked() {
    sendFriendRequest("requestFriend", "Sending Friend Request...", player->playerId);
}

// Static, because the friends dialog also calls it with a scanned code, when no details dialog
// need exist. The id is captured by value, as the reply comes after the caller's string may be
// gone.
void FriendDetailsDialog::sendFriendRequest(std::string command, std::string busyText, const std::string& friendId) {
    BusyCall{.busyText = std::move(busyText),
             .command = std::move(command),
             .args = {{"friendId", friendId}},
             .failureMessage = "Server error while trying to send friend request.",
             .refusalMessage = "Friend request failed.\n{0}",
             .onGranted = {UNOWNED, [friendId](const JSON& reply) { requestCallback(friendId, reply); }}}
        .send();
}

void FriendDetailsDialog::requestCallback(const std::string& friendId, const JSON& reply) {
    // A missing "accepted" counts as false. The request is then merely pending, and nothing is
    // changed locally.
    if (!reply.getValue("accepted", false)) {
        Message::show("Friend Request Sent");
        return;
    }
    const std::string name = reply.getValue("friend_name", "");
    Sound::play("Friend Added");
    Message::show(fmt::format("Added friend: {0}", RichText::escape(name)), "friends");
    // The reply itself describes the new friend, so no further call is needed; fields it lacks
    // become empty or 0. The record is made and the inbox entry removed before the screens are
    // refreshed, so that they draw the new state.
    Friend::create(friendId, name, reply.getValue("friend_avatar_index", 0), reply.getValue("xp", 0),
                   reply.getValue("badges", ""), true);
    InboxData::deleteFriendRequest(friendId);
    Screens::refreshFriends();
}

void FriendDetailsDialog::sendCoinsClicked() {
    // A gift to this friend whose answer went astray may have been paid. Until the server's first answer settles it,
    // asking for a gift asks after that one, so that no other is paid on top. A gift to another friend is their own.
    if (std::optional<Dictionary> unsettled = UnsettledCalls::keptArgs("giftCurrency", "friendId", player->playerId)) {
        // The kept arguments go out unchanged. An unsettled gift of 5000 is asked for as 5000
        // again, without the picker, the check of the balance or another analytics event.
        BusyCall call = giftCall();
        call.args = std::move(*unsettled);
        call.send();
        return;
    }
    // Filters a copy, since the shared list is constant and also serves requests. With 12000
    // coins, 1000, 5000 and 10000 remain; with 999 none do. The amounts ascend, so front() in the
    // alert is the smallest gift, and adding one out of order would make that text wrong.
    std::vector<std::int64_t> affordable = possibleGiftAmounts;
    std::erase_if(affordable, [](std::int64_t amount) { return amount > ownCoins(); });
    if (affordable.empty()) {
        AlertDialog::showAlert(fmt::format("You must gift at least {0}, which you don't have.",
                                           CoinText::plain(possibleGiftAmounts.front())),
                               "Not Enough Coins");
        return;
    }
    NumberPickerDialog::show(fmt::format("Send how many coins?\nYou currently have {0}", CoinText::plain(ownCoins())),
                             std::move(affordable), coinSprite, {this, &FriendDetailsDialog::giftAmountPicked});
}

void FriendDetailsDialog::giftAmountPicked(const Dictionary& result) {
    sendCoinCall(giftCall(), *player, result);
}

void FriendDetailsDialog::requestCoinsClicked() {
    // Every amount is offered here, whatever the balance, because these coins would come from the
    // friend. The balance is shown only for information.
    NumberPickerDialog::show(
        fmt::format("Request how many coins?\nYou currently have {0}", CoinText::plain(ownCoins())),
        possibleGiftAmounts, coinSprite, {this, &FriendDetailsDialog::requestAmountPicked});
}

void FriendDetailsDialog::requestAmountPicked(const Dictionary& result) {
    // Unlike giftCall, this leaves takesBalance unset, as asking for coins spends none of the
    // player's own.
    sendCoinCall({.busyText = "Requesting coins...",
                  .command = "requestCurrency",
                  .failureMessage = "Server error while trying to request coins.",
                  .refusalMessage = "Request failed.\n{0}",
                  .onGranted = announcement("Send To Friend", "Coin request sent!")},
                 *player, result);
}

void FriendDetailsDialog::removeFriendClicked() {
    AlertDialog::showYesNo(fmt::format("Are you sure you want to unfriend {0}?", player->name()), "Remove Friend?",
                           {this, &FriendDetailsDialog::removalAnswered});
}

void FriendDetailsDialog::removalAnswered(const Dictionary& result) {
    if (!AlertDialog::isYes(result)) {
        return;
    }
    // The copied pointer keeps the record alive until the reply, even if the dialog has been
    // closed by then. The dialog is held as a Ref and tested before use for the same reason.
    const auto onRemoved = [removed = player, dialog = Ref<DialogScript>(this)](const JSON&) {
        // Nothing changes locally until the server has granted the removal. The flag is changed
        // before the refresh, so that the screens no longer count this player as a friend.
        removed->makeIntoFakeFriend();
        Screens::refreshFriends();
        Message::show(fmt::format("{0} has been unfriended", removed->escapedName()));
        if (dialog) {
            dialog->close();
        }
    };
    BusyCall{.busyText = fmt::format("Removing {0}...", player->name()),
             .command = "removeFriend",
             .args = {{"friendId", player->playerId}},
             .failureMessage = "Server error while trying to remove the friend.",
             .onGranted = {UNOWNED, onRemoved}}
        .send();
}

void FriendDetailsDialog::closeClicked() {
    close();
}

} // namespace brackwell
