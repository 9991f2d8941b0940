// A scrolling strip of one player's badges: only those that they own, or all of them with the rest dimmed.
#pragma once

#include "social/widgets/Badge.h"

namespace brackwell {

class ScrollView;

class BadgesScoller : public Component {
public:
    // Without a callback, a tap on a badge opens its details.
    void init(std::shared_ptr<Friend> shownPlayer, Badge::ClickCallback clickCallback = {});
    // Also scrolls that badge into view.
    void setHighlightedBadge(const BadgeType* type);
    void emptyAreaClicked();

private:
    DESCRIBED;

    void showBadgeDetails(const BadgeType* type, bool isBuying);

    Ref<ScrollView> scrollRect;
    Ref<Node> contentsTransform;
    Ref<Label> badgesLabel;
    Ref<Badge> badgeTemplate;
    Ref<Badge> buyableBadgeTemplate;
    bool showUnownedBadges = false;

    std::vector<Ref<Badge>> badges;
    std::shared_ptr<Friend> player;
};

} // namespace brackwell
