/*
 * Stages the avatar and badge screens, with each scene launching with just the values it needs.
 * Avatars are reached through the menu, while a badge's details are opened by a direct call for
 * the current player.
 */
#include "gallery/GalleryEntry.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "social/profile/BadgeDetailsDialog.h"

namespace brackwell {
namespace {

void avatars(Scenario& app) {
    app.launchToMenu({{"avatar", 6}});
    app.choose("node:Player Avatar");
}

void buyingAvatar(Scenario& app) {
    avatars(app);
    app.choose("node:Flip Toggle");
    app.choose("node:Avatar_012");
}

// The badge is a template argument so that each instance is a plain function of the Scenario,
// which the table below can hold beside avatars.
template <BadgeType::enumIndex Selected>
void badges(Scenario& app) {
    app.launchToMenu({{"badges", "2,5,6,9,11,13,31"}});
    BadgeDetailsDialog::show(Friend::currentPlayer, BadgeType::find(Selected));
    app.wait(2.5);
}

const GalleryEntry ENTRIES[] = {
    {"profile-avatars", avatars},
    {"profile-avatar-purchase", buyingAvatar},
    {"profile-badges", badges<BadgeType::enumIndex::LEADERBOARD_WINNER_PROGRESSIVE>},
    {"profile-badges-for-sale", badges<BadgeType::enumIndex::BIG_WINNER_3>},
};

} // namespace
} // namespace brackwell
