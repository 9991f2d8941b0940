// Lets the player choose an avatar, mirror it, or buy a locked one. The result "avatarIndex" is negative for a
// mirrored picture, and is missing when nothing was chosen.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class AvatarPickerAvatar;
class Toggle;

class AvatarPickerDialog : public DialogScript {
public:
    static void show(DialogCallback callback);
    // Once, at start-up: a purchase whose answer went astray, and which the app sends again by itself, is owned once
    // that answer comes.
    static void listenForLatePurchases();

    void flipToggled(bool isOn);
    void avatarClicked(int avatarIndex);
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void refreshList();
    void choose(int signedIndex);

    Ref<AvatarPickerAvatar> avatarTemplate;
    Ref<Toggle> flipToggle;

    std::vector<Ref<AvatarPickerAvatar>> listItems;
};

} // namespace brackwell
