// One badge of one player: its picture, and whichever of its name, description and highlight the template has. The
// buyable kind also offers to unlock the badge for coins, or tells that it waits in the inbox.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class BadgeType;
class Friend;
class Image;
class Label;

class Badge : public Component {
public:
    using ClickCallback = Callback<void(const BadgeType* type, bool isBuying)>;

    const BadgeType* type = nullptr;

    // Returns whether the player owns the badge.
    bool init(const std::shared_ptr<Friend>& player, const BadgeType* badgeType, ClickCallback callback = {},
              bool isHighlighted = false);
    void setHighlight(bool isHighlighted);
    // Darkens the colours that the template gave it, once.
    void dim();

    void onClick();
    void buyClicked();
    void acceptFromInboxClicked();

private:
    DESCRIBED;

    void showOffer(const std::shared_ptr<Friend>& player, bool isOwned);

    Ref<Image> backgroundImage;
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Image> icon;
    Ref<Node> highlight;
    bool useLargeSprite = false;
    Ref<Node> buyButton;
    Ref<Label> buyButtonLabel;
    Ref<Node> acceptFromInboxMessage;

    ClickCallback clickCallback;
};

} // namespace brackwell
