// The root object, which lives for the whole run. It starts the app's services in order, watches for pauses, creates
// the game screens, and sends finished games' results. Each section below names the file that holds its work.
#pragma once

#include "common/json/JSON.h"
#include "common/text/VersionNumber.h"
#include "common/time/GameTimer.h"
#include "engine/scene/Component.h"
#include "online/scores/GameType.h"

namespace brackwell {

class ConnectionIssues;
class DevPanel;
class Friend;
class Loading;
class MainMenu;
class RenderTexToUIImage;
class UnreportedResults;
class WordGuess;
struct GameSetup;

class Main : public Component {
public:
    static constexpr int PAUSE_REFRESH_SECONDS = 300;

    static inline Ref<Main> instance;
    static inline VersionNumber thisVersion;
    // The newest that the server knows of.
    static inline VersionNumber latestVersion;
    static inline bool isQuitting = false;

    Ref<Node> canvasRect;
    // In the order of Layers::UI.
    std::vector<Ref<Node>> uiParents;
    // Over the dialogs, with its origin in the middle of the screen.
    Ref<Node> flyingIconLayer;
    Ref<Loading> loading;
    Ref<MainMenu> mainMenu;
    Ref<ConnectionIssues> connectionIssues;
    Ref<DevPanel> devPanel;
    Ref<RenderTexToUIImage> highlighterRenderTex;

    // === Life cycle: Main.cpp

    // In the background, or without focus.
    static bool isPaused() { return paused; }
    static void setIsPaused(bool value);
    // Of either kind: word blocks or the word guess.
    static bool isAnyGameInProgress();
    static bool isSafeToRefreshData();
    // Closes every dialog and fetches the start-up data again.
    static void refreshGame();
    // Makes each list dialog ask the server when it next opens.
    static void resetAllRequestTimers();
    static bool shouldSendKeepAlive();

    // === Screens: MainScreens.cpp

    static void instantiateGame(GameSetup setup);
    static void startNewGame(GameType type, std::string matchId, std::string randomHash, int ftueNumber = 0,
                             bool isRematch = false, bool isOffline = false);
    static void replayGame(const JSON& replayData, std::shared_ptr<Friend> replayFriend);

    // The stored game that waits to be continued; invalid when there is none.
    static const JSON& continueData() { return storedGame; }
    // An invalid document also deletes the stored game from the device.
    static void setContinueData(JSON snapshot);
    // Continues the stored game, unless it is a match that the server says has finished.
    static void validateContinueGame();
    static void continueGame();

    // === The word guess: MainWordGuess.cpp

    // Both expect the curtain to be down, unless they are to show it, and take it away again.
    static void startNewWordGuessGame(bool isOffline);
    static Task<> startWordGuessOnServer(bool showLoading);
    // Starts the game of the answer, with the curtain down, or tells why not.
    static bool startBonusGameCallback(const std::string& request, const JSON& reply, bool success);
    // If its screen is open, goes straight back to the menu, with no curtain and no fresh start-up data.
    static void closeWordGuess();

    // === Results: results/MainResults.cpp

    // Keeps a whole request text on the device, and sends it whenever the app is idle until the server has answered.
    static void saveResultsForFutureReporting(const std::string& requestData);
    static UnreportedResults& unreportedResults();
    // Whether a stored result is due, and the app idle enough to send it.
    static bool canReportResults();

private:
    DESCRIBED;

    void awake() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool isNowPaused) override { setIsPaused(isNowPaused); }
    void onApplicationFocus(bool hasFocus) override { setIsPaused(!hasFocus); }
    void onApplicationQuit() override;
    void initHighlighter();

    static bool continueGameValidationCallback(const JSON& reply, bool success);

    // The screen that is open, or else a new one.
    static WordGuess& instantiateWordGuess();
    static void continueWordGuessGame();

    static void reportUnreportedResults();
    // Gives whether the events and messages of the answer are to be dispatched.
    static bool unreportedResultsCallback(const std::string& retryId, const std::string& requestData, const JSON& reply,
                                          bool success);

    static inline bool paused = false;
    // Exists only between leaving the app and coming back.
    static inline std::optional<GameTimer> lostFocusTimer;
    static inline JSON storedGame;

    std::string gameScreenTemplate;
    std::string wordGuessScreenTemplate;
    int logHook = 0;
};

} // namespace brackwell
