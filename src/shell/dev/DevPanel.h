// The testers' hidden overlay, which seven quick taps open: grants, resets, tools for the running game and the log.
// Some of its controls show only once the developer password, a setting, has been typed.
#pragma once

#include "common/currency/PlayerStat.h"
#include "engine/scene/Component.h"

namespace brackwell {

class DevLog;
class DevPanelFriendPicker;
class DevPanelPicker;
class DevPanelPlayerIdPicker;
class DialogScript;
class TextField;

class DevPanel : public Component {
public:
    Ref<DevLog> log;
    Ref<TextField> playerIdInput;

    // Whether this player may open it: only they have the game's developer aids too.
    static bool isAllowed();
    static bool isShowing();
    void show();
    void hide();
    // Loads the game again as that player.
    void pickPlayerId(std::string playerId);

private:
    DESCRIBED;

    void update() override;

    void enterDevPassword();
    void lockDev();

    void addCoins();
    void addHints();
    void addBooks();
    void resetPlayer();
    void refreshGame();
    void resetWordGuessDailyChallenge();
    void showPlayerPicker();
    void playAsFriendTouched();

    void showRatingDialog();
    void clearRatingDialogPrefs();
    void clearMOTDViewInfo();

    void showPossibleWords();
    void createTiles();

    void showLog();
    void hideLog();
    void playSound();
    void logWarning();
    void logError();

    void grant(PlayerStat currency, int amount);
    void showPicker(DevPanelPicker& picker);
    void refuse(std::string message);

    static inline bool didUnlockDevObjects = false;

    Ref<TextField> devPasswordInput;
    Ref<TextField> soundInput;
    Ref<DevPanelPlayerIdPicker> playerIdPicker;
    Ref<DevPanelFriendPicker> friendPicker;
    Ref<Node> unlockDevButton;
    Ref<Node> lockDevButton;
    std::vector<Ref<Node>> devOnlyObjects;
    // All that is seen of the panel. It lies over the dialogs, so it steps aside while its own alert is open.
    Ref<Node> content;
    Ref<DialogScript> refusal;
};

} // namespace brackwell
