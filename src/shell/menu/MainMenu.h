// The screen that lies under every dialog while no game is open. It also runs the start-up sequence, and shows the
// offline, signed-out and update notices in place of its buttons. Each section names the file in menu/ with its work.
#pragma once

#include "common/json/JSON.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <optional>

namespace brackwell {

class BadgesScoller;
class Button;
class CanvasGroup;
class FriendAvatar;
class Image;
class Label;
class LibraryViewUI;
class MeshPreparer;
class TextField;
class TopCommon;

class MainMenu : public Component {
public:
    static inline Ref<MainMenu> instance;
    // A start-up reply has been applied to its end, and no other has been asked for since.
    static inline bool didGetStartupData = false;
    // A start-up sequence is waiting for the open dialogs to close.
    static inline bool isPendingRefresh = false;

    Ref<TopCommon> topCommon;
    Ref<LibraryViewUI> libraryView;
    Ref<TextField> playerNameInput;
    Ref<Node> reportingResults;

    // === Its looks and its small buttons: MainMenu.cpp

    void show();
    void hide();
    bool isShowing() const { return isActive(); }
    void refreshButtons();
    void refreshDailyBonusButtons();
    void refreshBadges();
    void setAvatarIcon();

    static void avatarClicked();
    // By value, since storing the name rewrites the field that the text comes from.
    void playerNameChanged(std::string text);
    void settingsClicked();
    void updateClicked();
    void visitClicked();
    void privacyPolicyClicked();

    // === Starting and continuing games: MainMenuGames.cpp

    // Whether Pipkin's welcome was due.
    static bool startIntro();
    static void startGameClicked();
    // For a match, the dialog has rolled the curtain down.
    static void newGameDialogCallback(const Dictionary& args);
    static bool joinMatchCallback(const std::string& request, const JSON& reply, bool success);
    Task<> offlineGameClicked(int index);
    Task<> offlineWordGuessClicked();
    static void dailyBonusGameClicked();
    static bool continueGameIfNecessary(bool allowOffline);
    // Takes the player into a game that the server opened for a request whose answer went astray, as into a game left
    // unfinished, unless another game or the curtain stands in the way. Then it waits for the next start-up's end.
    static Task<> playSettledGame();
    static void holdSettledGame(const std::string& request, const JSON& reply);

    // === Start-up: MainMenuStartup.cpp

    // With `didPreshowLoading`, the caller hands over one show of the curtain.
    Task<> getStartupData(bool didPreshowLoading);
    // Shows the offline screen, or gives false after continuing an offline game instead. An empty message is chosen
    // by whether there is a network.
    bool noConnectionFound(std::string message);
    Task<> retryConnection();
    void retryConnectionClicked();
    void createNewPlayerClicked();
    static void signInClicked();

private:
    DESCRIBED;

    void awake() override;
    void onDestroy() override;
    void update() override;
    // One of the three notices, or null for the menu's own buttons and the top bar.
    void showNotice(Node* notice);

    static bool isUnderDialog();
    static void checkContinueGame();
    static void startFTUE();

    void requestStartupData();
    bool startupDataCallback(const std::string& request, const JSON& reply, bool success);
    Task<> startupDataProcess(JSON reply, JSON system);
    bool adoptPlayerId(const JSON& player);
    void giveUpStartup(std::string message);

    static inline bool didFirstShow = false;
    // The request and the answer that gave a game, until the game starts.
    struct SettledGame {
        std::string request;
        JSON reply;
    };
    static inline std::optional<SettledGame> settledGame;

    std::string lastPlayDailyBonusClientDate;
    // How long the menu has stood with nothing over it.
    float idleSeconds = 0;
    // Under a dialog's backdrop, its ambient motion would only cost a redraw of the whole screen on every step.
    Time::AmbientHold ambientHold{isUnderDialog};

    Ref<CanvasGroup> pipkin;
    // Readies the library's first pictures: only while the menu stands idle, so that nothing that a player watches
    // waits for it, but for one step while the first curtain starts to roll away.
    Ref<MeshPreparer> libraryPreparer;
    Ref<Node> home;
    Ref<Node> playerNameAvatarBox;
    Ref<FriendAvatar> friendAvatar;
    Ref<BadgesScoller> badgesScroller;
    Ref<Node> playButton;
    Ref<Node> ftueElements;
    std::vector<Ref<Node>> ftueCheckmarks;
    std::vector<Ref<Label>> wordGuessButtonLabels;
    Ref<Node> dailyBonusButton, wordGuessButton, ftueWordGuessButton;
    Ref<Node> updateAvailableButton;

    Ref<Node> signedOutMessage;
    Ref<Button> createNewPlayerButton;
    Ref<Node> gameDownMessage;
    Ref<Label> gameDownLabel;
    // A server down for maintenance must not look like the player's own network being down.
    Ref<Image> gameDownIcon;
    Sprite noConnectionSprite, maintenanceSprite;
    Ref<CanvasGroup> gameDownButtons;
    Ref<Node> updateRequiredMessage;
};

} // namespace brackwell
