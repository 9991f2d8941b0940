// The bar above the main menu: the player's balances, and the buttons that lead to the inbox, friends, library and
// lists. Its counters don't watch anything: whoever changes a counted quantity calls refreshAllCounters.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class CoinMeterBox;
class HintMeterBox;
class Label;
class RafflesButton;

class TopCommon : public Component {
public:
    static inline Ref<TopCommon> instance;

    Ref<CoinMeterBox> coinMeterBox;
    Ref<HintMeterBox> hintMeterBox;
    Ref<RafflesButton> rafflesButton;

    static void refreshAllCounters();
    static bool isShowingNewPersonalBest() { return instance && instance->newPersonalBest->isActive(); }
    static void setIsShowingNewPersonalBest(bool value);

    static void friendsIconClicked();
    static void libraryClicked();
    static void inboxIconClicked();
    static void historyButtonClicked();
    static void leaderboardButtonClicked();
    static void rafflesButtonClicked();

private:
    DESCRIBED;

    void awake() override;
    void refreshInbox();
    void refreshFriends();
    void refreshLibrary();

    Ref<Node> inboxCircle, friendsCircle, libraryCircle;
    Ref<Label> inboxLabel, friendsLabel, libraryLabel;
    Ref<Node> libraryHint;
    Ref<Node> newPersonalBest;
    Ref<Label> testEnvironmentLabel;
};

} // namespace brackwell
