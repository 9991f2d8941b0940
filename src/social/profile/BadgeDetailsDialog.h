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

    void badgeClicked(const BadgeType* badgeType, bool isBuying);
    void closeClicked();

private:
    DESCRIBED;

    void init() override;

    Ref<Badge> selectedBadge;
    Ref<BadgesScoller> badgesScroller;

    std::shared_ptr<Friend> player;
};

} // namespace brackwell
