// Shows one badge large, above the list of all of a player's badges. The current player can buy those that have a
// price; a bought badge arrives through the inbox.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Badge;
class BadgesScoller;
class BadgeType;
class Friend;

class BadgeDetailsDialog : public DialogScript {
public:
    static void show(std::shared_ptr<Friend> player, const BadgeType* badgeType);

    void badgeClicked(const BadgeType* clickedBadgeType, bool isBuying);
    void closeClicked();
    void reShow() override;

private:
    DESCRIBED;

    void init() override;
    void showBadges();

    Ref<Badge> selectedBadge;
    Ref<BadgesScoller> badgesScroller;

    std::shared_ptr<Friend> player;
    const BadgeType* badgeType = nullptr;
    size_t ownedCountShown = 0;
};

} // namespace brackwell
