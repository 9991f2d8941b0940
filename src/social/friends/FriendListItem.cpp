/*
 * Fills one row with a player and passes on its clicks. The list reuses rows, so init sets every
 * label, icon and callback over again and leaves nothing of the player shown before. The click
 * handlers rely on what init stored.
 */
#include "social/friends/FriendListItem.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/PlayerMessage.h"
#include "social/friends/ChatDialog.h"

namespace brackwell {

DESCRIBE(FriendListItem) {
    FIELDS(nameLabel, friendAvatar, detailsIcon, chatIcon, chatMessagesCircle, chatMessagesLabel);
    HANDLERS(onClick, chatClicked);
}

void FriendListItem::init(FriendPtr shownPlayer, bool isPickerMode, FriendAvatar::ClickCallback onRowClicked) {
    player = std::move(shownPlayer);
    clickCallback = std::move(onRowClicked);
    nameLabel->setText(player->name());
    // In a picker the avatar chooses the player just as the row does. The callback is copied, as
    // onClick still needs it.
    friendAvatar->init(player, isPickerMode ? clickCallback : FriendAvatar::ClickCallback());
    detailsIcon->setActive(!isPickerMode);
    chatIcon->setActive(!isPickerMode);

    const int unread = PlayerMessage::getUnreadMessageCountForFriend(player);
    chatMessagesCircle->setActive(unread > 0);
    chatMessagesLabel->setText(Common::formatNumber(unread));
}

void FriendListItem::onClick() {
    clickCallback(player);
}

void FriendListItem::chatClicked() {
    ChatDialog::show(player);
}

} // namespace brackwell
