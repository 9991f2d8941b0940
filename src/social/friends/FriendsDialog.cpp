/*
 * Lists the friends, either to visit them or to pick one. init reads the mode from the arguments,
 * and it settles whether friends can be added, what a row shows and where a click leads. The list
 * pulls its rows through the adapter methods from dataList, a copy that is taken anew on opening
 * and on each return. A scanned code ends in a friend request sent through FriendDetailsDialog.
 */
#include "social/friends/FriendsDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/Friend.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/list/RecycledListView.h"
#include "shell/TopCommon.h"
#include "social/friends/FriendDetailsDialog.h"
#include "social/friends/FriendListItem.h"
#include "social/qr/QRScannerDialog.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr float ROW_GAP = 5;

} // namespace

DESCRIBE(FriendsDialog) {
    BASE(DialogScript);
    FIELDS(addFriendsButton, headerLabel, friendListItemTemplate, noFriends, listView);
    HANDLERS(addFriendClicked, closeClicked);
}

void FriendsDialog::showDialog(std::string headerText, DialogCallback pickerCallback) {
    // The mode is read from the callback here, before the next line moves the callback away.
    Dictionary args{{"headerText", headerText}, {"isPickerMode", static_cast<bool>(pickerCallback)}, {"stack", true}};
    Dialog::addToQueue("Friends Dialog", std::move(args), std::move(pickerCallback));
}

void FriendsDialog::init() {
    isPickerMode = arg("isPickerMode", false);
    if (const std::string headerText = arg("headerText", ""); !headerText.empty()) {
        headerLabel->setText(headerText);
    }
    addFriendsButton->setActive(!isPickerMode);
    listView->init(*this, friendListItemTemplate->node().size().y + ROW_GAP);
    refreshFriendsList();
}

void FriendsDialog::reShow() {
    DialogScript::reShow();
    refreshFriendsList();
}

void FriendsDialog::refreshFriendsList() {
    // A copy, so that leaving out the player's own record doesn't remove it from Friend::all. The
    // rows are updated last, once dataList is complete.
    dataList = Friend::all;
    std::erase(dataList, Friend::currentPlayer);
    noFriends->setActive(dataList.empty());
    TopCommon::refreshAllCounters();
    listView->UpdateList();
}

void FriendsDialog::friendClickCallback(const FriendPtr& player) {
    if (isPickerMode) {
        // Has to be set before close(), as the arguments carry the result.
        args["friend"] = player;
        close();
    } else {
        FriendDetailsDialog::showDialog(player);
    }
}

void FriendsDialog::addFriendClicked() {
    QRScannerDialog::showDialog(Friend::currentPlayer, {UNOWNED, friendRequestDialogCallback});
}

void FriendsDialog::friendRequestDialogCallback(const Dictionary& result) {
    const std::string scanned = DictionaryExt::getValueWithDefault(result, "scannedText", "");
    if (scanned.empty()) {
        return;
    }
    // A record can exist for somebody who is not a friend, so finding one isn't enough. Such a
    // player is sent a request, just like an unknown one.
    if (const FriendPtr known = Friend::find(scanned); known && known->isActualFriend) {
        AlertDialog::showAlert(fmt::format("{0} is already a friend.", known->name()), "Already A Friend");
    } else {
        FriendDetailsDialog::sendFriendRequest("addFriend", "Adding Friend...", scanned);
    }
}

void FriendsDialog::closeClicked() {
    close();
}

int FriendsDialog::itemCount() const {
    return static_cast<int>(dataList.size());
}

ListItem* FriendsDialog::CreateItem() {
    return Common::createItemForLayout(*friendListItemTemplate);
}

void FriendsDialog::SetItemContent(ListItem& item) {
    // The cast holds because CreateItem makes the rows from the FriendListItem template. Position
    // is the index into dataList, and at() throws if it is out of range.
    static_cast<FriendListItem&>(item).init(dataList.at(static_cast<size_t>(item.Position)), isPickerMode,
                                            {this, &FriendsDialog::friendClickCallback});
}

} // namespace brackwell
