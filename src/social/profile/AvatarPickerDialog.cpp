/*
 * Builds a grid of avatar cells and turns a click into either a choice or an offer to buy. Cells
 * report plain indices, and avatarClicked() combines them with the toggle into the signed index
 * that the result and the server command carry. Ownership is kept by plain index, so one purchase
 * covers both the normal and the mirrored picture.
 */
#include "social/profile/AvatarPickerDialog.h"

#include "common/scene/SceneObjects.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Describe.h"
#include "engine/ui/Toggle.h"
#include "online/api/APIManager.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "online/store/IAP.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "social/profile/AvatarPickerAvatar.h"
#include "social/profile/Unlocking.h"

namespace brackwell {
namespace {

constexpr Unlocking::Goods AVATAR{
    .noun = "avatar", .questionTitle = "Buy Avatar?", .command = "buyAvatar", .storeReason = "unlock an avatar"};

} // namespace

DESCRIBE(AvatarPickerDialog) {
    BASE(DialogScript);
    FIELDS(avatarTemplate, flipToggle);
    HANDLERS(flipToggled, closeClicked);
}

void AvatarPickerDialog::show(DialogCallback callback) {
    Dialog::addToQueue("Avatar Picker Dialog", {}, std::move(callback));
}

void AvatarPickerDialog::listenForLatePurchases() {
    UnsettledCalls::hearLateAnswers(AVATAR.command, [](const std::string& request, const JSON& reply) {
        // An empty or absent reason counts as success.
        if (reply.getValue("failedReason", "").empty()) {
            // The request carries the signed index, so the sign is dropped before the avatar is
            // recorded: -3 adds 3. Only ownership changes here, not the avatar in use.
            PlayerData::ownedAvatars.insert(std::abs(APIManager::getRequestJSON(request).getValue("avatarIndex", 0)));
        }
    });
}

void AvatarPickerDialog::init() {
    avatarTemplate->setActive(false);
    // Set without notifying, as flipToggled() would play a click and build the list an extra time.
    // It must come before refreshList(), which reads the toggle.
    flipToggle->setIsOnWithoutNotify(PlayerData::avatarIndex < 0);
    refreshList();
}

void AvatarPickerDialog::refreshList() {
    Common::destroyLayoutItems(&listItems);
    // The list ends at the first index without a sprite, so a gap in the numbering would hide the
    // avatars after it.
    for (int index = 0; Friend::getAvatarSprite(index); ++index) {
        Common::createItemForLayout(*avatarTemplate, &listItems)
            ->init(index, flipToggle->isOn(), {this, &AvatarPickerDialog::avatarClicked});
    }
}

void AvatarPickerDialog::flipToggled(bool /*isOn*/) {
    Sound::play("Button Click Minor");
    refreshList();
}

void AvatarPickerDialog::avatarClicked(int avatarIndex) {
    // With the toggle on, 3 becomes -3, while 0 stays 0.
    const int signedIndex = flipToggle->isOn() ? -avatarIndex : avatarIndex;
    if (PlayerData::ownsAvatar(avatarIndex)) {
        choose(signedIndex);
        return;
    }
    // The purchase also puts the avatar on at the server, so the caller finds nothing left to send.
    const auto buyCallback = [picker = Ref(this), avatarIndex, signedIndex] {
        PlayerData::ownedAvatars.insert(avatarIndex);
        PlayerData::setAvatarIndex(signedIndex);
        // The answer may come after the dialog has gone. What was bought is recorded either way,
        // and only the closing depends on the picker.
        if (picker) {
            picker->choose(signedIndex);
        }
    };
    Unlocking::offer(AVATAR, IAP::AVATAR_COIN_COST, {{"avatarIndex", signedIndex}}, {UNOWNED, buyCallback});
}

void AvatarPickerDialog::choose(int signedIndex) {
    args["avatarIndex"] = signedIndex;
    close();
}

void AvatarPickerDialog::closeClicked() {
    close();
}

} // namespace brackwell
