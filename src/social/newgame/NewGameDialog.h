// The fuller set-up of a game, with sliders over every number of opponents and every wager. It remembers the last
// choices, and gives the same results as NewGameSimpleDialog, but leaves the curtain to its caller.
#pragma once

#include "online/scores/GameType.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class ChoiceRow;
class Friend;
class Label;
class Slider;

class NewGameDialog : public DialogScript {
public:
    // The preference that holds the last index among the player-count tiers, or SOLO.
    static constexpr const char* PLAYERS_TIER_KEY = "new_game_players_tier";
    static constexpr int SOLO = -1;

    static void show(DialogCallback callback, std::shared_ptr<Friend> challengeFriend = {});

    void gameTypeButtonClicked(int index);
    void onChangeOpponentsSlider(float value);
    void onChangeWagerSlider(float value);
    void startClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void setGameType(int index);
    void refreshLabels();

    Ref<ChoiceRow> gameTypeButtons;
    Ref<Label> opponentsLabel;
    Ref<Slider> opponentsSlider;
    Ref<Label> wagerLabel;
    Ref<Slider> wagerSlider;
    Ref<Node> wagerBox;
    Ref<Node> offlineWagerBox;
    Ref<Node> onlineOptions;
    Ref<Node> offlineOptions;
    Ref<Node> startButton;
    Ref<Node> insufficientBox;
    Ref<Label> insufficientLabel;

    GameType gameType = GameType::WORD_COUNT;
    int wagerTierIndex = 0;
    int playerCountTierIndex = SOLO;
    std::shared_ptr<Friend> challengeFriend;
};

} // namespace brackwell
