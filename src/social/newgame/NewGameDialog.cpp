/*
 * Lets the player choose a game type, the number of opponents and the wager, and returns the
 * choice in the dialog's args. init() restores the last choices from the preferences, and the
 * handlers store each change as it is made. Both then call refreshLabels(), which derives the
 * labels and the start button from the two tier indices. Only startClicked() adds a game type to
 * args, so its absence tells a receiver that the dialog was merely closed.
 */
#include "social/newgame/NewGameDialog.h"

#include "common/math/Numbers.h"
#include "common/text/Formatting.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "online/api/GameEnv.h"
#include "online/player/Friend.h"
#include "online/player/NumberTier.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/widgets/ChoiceRow.h"
#include "shell/menu/MainMenu.h"

#include <algorithm>

namespace brackwell {

namespace {

constexpr const char* GAME_TYPE_KEY = "new_game_type";
constexpr const char* WAGER_TIER_KEY = "new_game_wager_tier";

// SOLO is no tier, so callers test for it before they look one up; at() throws for an index
// outside the list.
const NumberTier& tierAt(const std::vector<NumberTier>& tiers, int index) {
    return tiers.at(static_cast<size_t>(index));
}

} // namespace

DESCRIBE(NewGameDialog) {
    BASE(DialogScript);
    FIELDS(gameTypeButtons, opponentsLabel, opponentsSlider, wagerLabel, wagerSlider, wagerBox, offlineWagerBox);
    FIELDS(onlineOptions, offlineOptions, startButton, insufficientBox, insufficientLabel);
    HANDLERS(gameTypeButtonClicked, onChangeOpponentsSlider, onChangeWagerSlider, startClicked, closeClicked);
}

void NewGameDialog::show(DialogCallback callback, FriendPtr challengeFriend) {
    Dialog::addToQueue("New Game Dialog", {{"challengeFriend", challengeFriend}, {"stack", true}}, std::move(callback));
}

void NewGameDialog::init() {
    const Preferences& preferences = Platform::preferences();
    const int playerCountTierCount = static_cast<int>(NumberTier::playerCountTiers.size());
    const int lastWagerTier = static_cast<int>(NumberTier::wagerTiers.size()) - 1;
    // Empty tier lists count as offline. Otherwise the clamps below would get an upper bound under
    // their lower one, which is undefined, and no tier could be looked up.
    const bool isOnline = GameEnv::shouldBeAbleToReachServer() && MainMenu::didGetStartupData &&
                          playerCountTierCount > 0 && lastWagerTier >= 0;

    setGameType(preferences.getInt(GAME_TYPE_KEY));
    challengeFriend = arg("challengeFriend", FriendPtr());
    if (challengeFriend) {
        Log::info("Challenge Friend: {0}", challengeFriend->undecoratedName());
        opponentsLabel->setText(challengeFriend->name());
        // A challenge is for one friend, so there is no number to choose; the index below is then
        // fixed at 0.
        opponentsSlider->setActive(false);
    }
    onlineOptions->setActive(isOnline);
    offlineOptions->setActive(!isOnline);
    if (isOnline) {
        // The server may offer fewer tiers than it did when these were stored.
        playerCountTierIndex =
            challengeFriend ? 0 : std::clamp(preferences.getInt(PLAYERS_TIER_KEY, 1), SOLO, playerCountTierCount - 1);
        // With three tiers and a stored index of 5, this gives 2.
        wagerTierIndex = std::clamp(preferences.getInt(WAGER_TIER_KEY), 0, lastWagerTier);
        // The slider runs one ahead of the index, which leaves its place 0 for solo: place 1 is
        // tier 0, and with four tiers place 4 is tier 3.
        opponentsSlider->setMaxValue(static_cast<float>(playerCountTierCount));
        // Set without notice, since the handler would store the value: a challenge's fixed 0 would
        // then replace the player's own last choice.
        opponentsSlider->setValueWithoutNotify(static_cast<float>(playerCountTierIndex + 1));
        wagerSlider->setMaxValue(static_cast<float>(lastWagerTier));
        wagerSlider->setValueWithoutNotify(static_cast<float>(wagerTierIndex));
    }
    insufficientLabel->setText(fmt::format("Insufficient {0}", enumName(PlayerStat::coins)));
    refreshLabels();
}

void NewGameDialog::gameTypeButtonClicked(int index) {
    setGameType(index);
}

// Serves both a click and the stored type. The index is also the value of the GameType, so the
// buttons have to stand in the order of that enum.
void NewGameDialog::setGameType(int index) {
    gameType = static_cast<GameType>(index);
    gameTypeButtons->select(index);
    Platform::preferences().setInt(GAME_TYPE_KEY, index);
}

void NewGameDialog::onChangeOpponentsSlider(float value) {
    // Undoes the shift by one from init(): place 3 becomes index 2. Rounding keeps a slightly
    // inexact float from landing on the wrong tier.
    playerCountTierIndex = Common::roundToInt(value - 1);
    Platform::preferences().setInt(PLAYERS_TIER_KEY, playerCountTierIndex);
    refreshLabels();
}

void NewGameDialog::onChangeWagerSlider(float value) {
    wagerTierIndex = Common::roundToInt(value);
    Platform::preferences().setInt(WAGER_TIER_KEY, wagerTierIndex);
    refreshLabels();
}

void NewGameDialog::refreshLabels() {
    const bool isSolo = playerCountTierIndex == SOLO;
    if (!challengeFriend) {
        // A tier's value counts the player too, so a tier of 4 reads as 3 opponents.
        opponentsLabel->setText(
            Common::formatNumber(isSolo ? 0 : tierAt(NumberTier::playerCountTiers, playerCountTierIndex).value - 1));
    }
    wagerBox->setActive(!isSolo);
    offlineWagerBox->setActive(isSolo);

    // A solo game costs nothing. The wager's index is left alone, so the earlier wager returns
    // when opponents are chosen again.
    const int wager = isSolo ? 0 : tierAt(NumberTier::wagerTiers, wagerTierIndex).value;
    const bool canAfford = PlayerData::getBalance(PlayerStat::coins) >= wager;
    wagerLabel->setText(Common::formatNumber(wager));
    insufficientBox->setActive(!canAfford);
    startButton->setActive(canAfford);
}

void NewGameDialog::startClicked() {
    args["gameType"] = gameType;
    // A solo result carries the game type alone. Otherwise the tiers go out by their own `tier`
    // field and not by their position in the list.
    if (playerCountTierIndex != SOLO) {
        args["playerCountTier"] = tierAt(NumberTier::playerCountTiers, playerCountTierIndex).tier;
        args["wagerTier"] = tierAt(NumberTier::wagerTiers, wagerTierIndex).tier;
        args["currency"] = PlayerStat::coins;
    }
    close();
}

void NewGameDialog::closeClicked() {
    close();
}

} // namespace brackwell
