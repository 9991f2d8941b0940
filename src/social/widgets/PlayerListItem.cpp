/*
 * Turns one server row into a shared player object, then gives that object to the avatar, the name
 * label and the test for the current player's own row.
 */
#include "social/widgets/PlayerListItem.h"

#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/Friend.h"
#include "social/widgets/FriendAvatar.h"

namespace brackwell {

DESCRIBE(PlayerListItem) {
    FIELDS(friendAvatar, nameLabel, currentPlayerHighlight);
}

void PlayerListItem::showPlayer(const JSON& row) {
    player = Friend::findOrCreateNonFriend(row);
    friendAvatar->init(player);
    nameLabel->setText(player->name());
    currentPlayerHighlight->setActive(player == Friend::currentPlayer);
}

} // namespace brackwell
