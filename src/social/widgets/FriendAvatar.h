// A player's picture with their level, and their name where the template has a label for it. A tap opens the details
// of anyone but the current player.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Button;
class Friend;
class Image;
class Label;

class FriendAvatar : public Component {
public:
    using ClickCallback = Callback<void(const std::shared_ptr<Friend>&)>;

    // The callback takes the place of opening the details.
    void init(std::shared_ptr<Friend> shownPlayer, ClickCallback clickOverride = {});
    void onClick();

private:
    DESCRIBED;

    Ref<Image> icon;
    Ref<Node> xpLevelIcon;
    Ref<Label> xpLevelLabel;
    Ref<Label> nameLabel;
    Ref<Button> button;

    std::shared_ptr<Friend> player;
    ClickCallback clickCallbackOverride;
};

} // namespace brackwell
