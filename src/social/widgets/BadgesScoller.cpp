/*
 * Rebuilds a strip of badge items for a player each time init is called, and later highlights one
 * of them or opens details. The items are copies of one of two templates, and the badges vector
 * keeps them so that the next init can remove them. The stored player is also the one whose
 * details are opened.
 */
#include "social/widgets/BadgesScoller.h"

#include "common/scene/Controls.h"
#include "common/scene/SceneObjects.h"
#include "common/text/Formatting.h"
#include "common/text/Words.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "social/profile/BadgeDetailsDialog.h"

namespace brackwell {

DESCRIBE(BadgesScoller) {
    FIELDS(scrollRect, contentsTransform, badgesLabel, badgeTemplate, buyableBadgeTemplate, showUnownedBadges);
    HANDLERS(emptyAreaClicked);
}

void BadgesScoller::init(FriendPtr shownPlayer, Badge::ClickCallback clickCallback) {
    player = std::move(shownPlayer);
    if (!clickCallback) {
        clickCallback = {this, &BadgesScoller::showBadgeDetails};
    }
    badgeTemplate->setActive(false);
    if (buyableBadgeTemplate) {
        buyableBadgeTemplate->setActive(false);
    }
    // The old items go before the check for a player, so passing null leaves an empty strip rather
    // than the previous player's badges.
    Common::destroyLayoutItems(&badges);
    if (!player) {
        return;
    }

    for (const BadgeType* type : showUnownedBadges ? BadgeType::all() : player->badges) {
        // A badge with a price still uses the plain template when the strip has no buyable one.
        const bool isBuyable = type->buyCostCoins > 0 && buyableBadgeTemplate;
        Badge* item = Common::createItemForLayout(isBuyable ? *buyableBadgeTemplate : *badgeTemplate, &badges);
        if (!item->init(player, type, clickCallback)) {
            item->dim();
        }
    }
    if (badgesLabel) {
        // Counts what the player owns, not what is listed: with 3 owned badges it says 3 even when
        // unowned ones are shown too.
        const int count = static_cast<int>(player->badges.size());
        badgesLabel->setText(fmt::format("{0} {1} Earned", Common::formatNumber(count), Words::plural("Badge", count)));
    }
}

void BadgesScoller::setHighlightedBadge(const BadgeType* type) {
    for (const Ref<Badge>& item : badges) {
        // Each item is set, not just the match, which clears the former highlight. A type that is
        // not in the strip leaves none highlighted and does not scroll.
        item->setHighlight(item->type == type);
        if (item->type == type) {
            Common::jumpNearItem(*scrollRect, item->node());
            Common::scrollToShowItem(*scrollRect, contentsTransform, &item->node());
        }
    }
}

void BadgesScoller::emptyAreaClicked() {
    if (!player) {
        Log::warning("BadgesScroller.emptyAreaClicked: friend is null");
        return;
    }
    // For a player without badges, the first of all types stands in, so that list must not be
    // empty.
    showBadgeDetails(player->badges.empty() ? BadgeType::all().front() : player->badges.front(), false);
}

void BadgesScoller::showBadgeDetails(const BadgeType* type, bool /*isBuying*/) {
    BadgeDetailsDialog::show(player, type);
}

} // namespace brackwell
