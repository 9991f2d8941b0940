/*
 * Uses one method, badgeClicked(), both for the badge the dialog opens with and for later clicks
 * in the list, so the large badge and the highlight stay in step. A click that asks to buy goes on
 * to Unlocking::offer(), and the dialog closes once the purchase is granted.
 */
#include "social/profile/BadgeDetailsDialog.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "presentation/dialogs/Dialog.h"
#include "social/profile/Unlocking.h"
#include "social/widgets/BadgesScoller.h"

namespace brackwell {
namespace {

constexpr Unlocking::Goods BADGE{
    .noun = "badge", .questionTitle = "Buy Badge?", .command = "buyBadge", .storeReason = "unlock this badge"};

} // namespace

DESCRIBE(BadgeDetailsDialog) {
    BASE(DialogScript);
    FIELDS(selectedBadge, badgesScroller);
    HANDLERS(closeClicked);
}

void BadgeDetailsDialog::show(FriendPtr player, const BadgeType* badgeType) {
    Dialog::addToQueue("Badge Details Dialog", {{"friend", player}, {"badgeType", badgeType}, {"stack", true}});
}

void BadgeDetailsDialog::init() {
    player = arg("friend", FriendPtr());
    badgesScroller->init(player, {this, &BadgeDetailsDialog::badgeClicked});
    // The scroller has to be set up first, because this call highlights a badge in it. Passing
    // false keeps the dialog from opening with an offer to buy.
    badgeClicked(arg<const BadgeType*>("badgeType", nullptr), false);
}

void BadgeDetailsDialog::badgeClicked(const BadgeType* badgeType, bool isBuying) {
    // With no badge type the large badge is hidden and the rest is skipped, so the list keeps its
    // former highlight.
    selectedBadge->setActive(badgeType != nullptr);
    if (!badgeType) {
        Log::warning("Null passed in for BadgeType on BadgeDetailsDialog.");
        return;
    }
    selectedBadge->init(player, badgeType);
    badgesScroller->setHighlightedBadge(badgeType);
    if (isBuying) {
        // Nothing is recorded on the player here when the purchase is granted; the callback only
        // closes the dialog.
        Unlocking::offer(BADGE, badgeType->buyCostCoins, {{"badgeId", badgeType->number()}},
                         {this, &BadgeDetailsDialog::close});
    }
}

void BadgeDetailsDialog::closeClicked() {
    close();
}

} // namespace brackwell
