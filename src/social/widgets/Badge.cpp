/*
 * Fills a badge template for one player and reports clicks through a single callback, whose flag
 * tells buying from a plain tap. Templates differ in the parts they carry, so optional ones are
 * tested before use, and the presence of buyButtonLabel is what makes a template the buyable kind.
 * init sets the type that the offer and the clicks rely on, and so has to come before them.
 */
#include "social/widgets/Badge.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "online/player/PlayerData.h"
#include "shell/TopCommon.h"

namespace brackwell {

namespace {

constexpr int PRICE_ICON_PERCENT = 120;
constexpr float DIMMED_BRIGHTNESS = 0.5f;

void darken(Graphic* graphic) {
    // The brightness is multiplied in place, so a second call darkens further: 0.8 becomes 0.4,
    // then 0.2. Alpha stays as it was.
    if (graphic) {
        graphic->color.r *= DIMMED_BRIGHTNESS;
        graphic->color.g *= DIMMED_BRIGHTNESS;
        graphic->color.b *= DIMMED_BRIGHTNESS;
    }
}

void showIfPresent(Node* node, bool isShown) {
    if (node) {
        node->setActive(isShown);
    }
}

} // namespace

DESCRIBE(Badge) {
    FIELDS(backgroundImage, nameLabel, descriptionLabel, icon, highlight, useLargeSprite);
    FIELDS(buyButton, buyButtonLabel, acceptFromInboxMessage);
    HANDLERS(onClick, buyClicked, acceptFromInboxClicked);
}

bool Badge::init(const FriendPtr& player, const BadgeType* badgeType, ClickCallback callback, bool isHighlighted) {
    // Without a player the badge counts as not owned.
    const bool isOwned = player && player->ownsBadge(badgeType);
    clickCallback = std::move(callback);
    type = badgeType;
    icon->setSprite(useLargeSprite ? type->spriteLarge() : type->spriteSmall());
    if (nameLabel) {
        nameLabel->setText(type->displayName);
    }
    if (descriptionLabel) {
        descriptionLabel->setText(type->description);
    }
    // Hidden here because showOffer, which may show it again, runs only for the buyable kind.
    showIfPresent(acceptFromInboxMessage, false);
    if (buyButtonLabel) {
        showOffer(player, isOwned);
    }
    setHighlight(isHighlighted);
    return isOwned;
}

void Badge::showOffer(const FriendPtr& player, bool isOwned) {
    // A badge without a price cannot be offered, so the button goes and its label is left alone.
    if (type->buyCostCoins == 0) {
        Log::warning("Trying to use badge list item with buy button when the badge type doesn't have a buy cost: {0}",
                     type->displayName);
        showIfPresent(buyButton, false);
        return;
    }
    // Only the current player can buy, and only a badge that they neither own nor have waiting in
    // the inbox. For a waiting badge the message takes the button's place.
    const bool isCurrentPlayer = player && player == Friend::currentPlayer;
    const bool isInInbox = isCurrentPlayer && player->isBadgeInInbox(type);
    showIfPresent(acceptFromInboxMessage, isInInbox);
    showIfPresent(buyButton, isCurrentPlayer && !isOwned && !isInInbox);
    buyButtonLabel->setText(
        fmt::format("<size=70%>Unlock For</size>\n{0}",
                    PlayerData::getFormattedStatString(PlayerStat::coins, type->buyCostCoins, PRICE_ICON_PERCENT)));
}

void Badge::setHighlight(bool isHighlighted) {
    showIfPresent(highlight, isHighlighted);
}

void Badge::dim() {
    darken(backgroundImage);
    darken(nameLabel);
    darken(descriptionLabel);
    darken(icon);
}

void Badge::onClick() {
    clickCallback(type, false);
}

void Badge::buyClicked() {
    clickCallback(type, true);
}

void Badge::acceptFromInboxClicked() {
    TopCommon::inboxIconClicked();
}

} // namespace brackwell
