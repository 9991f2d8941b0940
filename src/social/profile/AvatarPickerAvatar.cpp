/*
 * Fills in one cell of the picker and reports clicks on it. The cell works with the plain,
 * unmirrored index throughout, and leaves it to the callback's owner to add the sign that stands
 * for mirroring.
 */
#include "social/profile/AvatarPickerAvatar.h"

#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"

namespace brackwell {

DESCRIBE(AvatarPickerAvatar) {
    FIELDS(icon, lockedIcon, highlight);
    HANDLERS(onClick);
}

void AvatarPickerAvatar::init(int index, bool isFlipped, ClickCallback callback) {
    avatarIndex = index;
    clickCallback = std::move(callback);
    icon->setSprite(Friend::getAvatarSprite(index));
    node().name = icon->sprite.name();
    // Mirroring is stored as the index's sign, which the first avatar can't have.
    icon->flipX = isFlipped && index > 0;
    lockedIcon->setActive(!PlayerData::ownsAvatar(index));
    // The player's index may be negative for a mirrored picture, so both signs are compared: -3
    // highlights the cell with index 3.
    highlight->setActive(index == PlayerData::avatarIndex || -index == PlayerData::avatarIndex);
}

void AvatarPickerAvatar::onClick() {
    clickCallback(avatarIndex);
}

} // namespace brackwell
