// One picture in the avatar picker. It has a lock until the player owns it, and a tick while it is the one in use.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Image;

class AvatarPickerAvatar : public Component {
public:
    using ClickCallback = Callback<void(int avatarIndex)>;

    void init(int index, bool isFlipped, ClickCallback callback);
    void onClick();

private:
    DESCRIBED;

    Ref<Image> icon;
    Ref<Node> lockedIcon;
    Ref<Node> highlight;

    ClickCallback clickCallback;
    int avatarIndex = 0;
};

} // namespace brackwell
