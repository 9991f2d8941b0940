/*
 * Shows a player's picture, level and, where the template has a label for it, name. A click goes
 * to the override if there is one, and otherwise opens the player's details.
 */
#include "social/widgets/FriendAvatar.h"

#include "common/text/Formatting.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "online/player/Friend.h"
#include "social/friends/FriendDetailsDialog.h"

namespace brackwell {

DESCRIBE(FriendAvatar) {
    FIELDS(icon, xpLevelIcon, xpLevelLabel, nameLabel, button);
    HANDLERS(onClick);
}

void FriendAvatar::init(FriendPtr shownPlayer, ClickCallback clickOverride) {
    player = std::move(shownPlayer);
    clickCallbackOverride = std::move(clickOverride);
    if (!player) {
        return;
    }
    icon->setSprite(player->avatarSprite());
    // A negative avatar index turns the picture half round about its vertical axis, which mirrors
    // it.
    icon->node().setLocalEulerAngles({0, player->avatarIndex < 0 ? 180 : 0, 0});
    xpLevelLabel->setText(Common::formatNumber(player->xpLevel()));
    if (nameLabel) {
        nameLabel->setLiteralText(player->undecoratedName());
    }
}

void FriendAvatar::onClick() {
    // The current player's own avatar ignores clicks, even when an override is set.
    if (!player || player == Friend::currentPlayer) {
        return;
    }
    if (clickCallbackOverride) {
        clickCallbackOverride(player);
    } else {
        FriendDetailsDialog::showDialog(player);
    }
}

} // namespace brackwell
