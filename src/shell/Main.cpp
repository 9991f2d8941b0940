/*
 * Brings the app up in awake() and then reacts to engine events. Each update() reads the touches,
 * may open the developer panel and gives stored results a chance to be sent. Pause and focus
 * changes both go through setIsPaused(), which times the absence and may refresh the game on
 * return. From awake() until onDestroy(), log lines also pass through handleLog(), to the panel
 * and in part to the server.
 */
#include "shell/Main.h"

#include "common/device/MobileDevice.h"
#include "common/math/FastTrig.h"
#include "common/pictures/RenderTexToUIImage.h"
#include "common/scene/SceneObjects.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/templates/Describe.h"
#include "game/Game.h"
#include "game/letters/Letter.h"
#include "game/letters/WordList.h"
#include "library/LibraryViewUI.h"
#include "library/subjects/LibrarySubject.h"
#include "online/AnalyticsEvent.h"
#include "online/api/APIManager.h"
#include "online/api/CachedServerList.h"
#include "online/api/ServerLog.h"
#include "online/player/BadgeType.h"
#include "online/player/PlayerData.h"
#include "online/player/Settings.h"
#include "online/store/IAP.h"
#include "platform/Platform.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/ConnectionIssues.h"
#include "shell/HandDown.h"
#include "shell/Loading.h"
#include "shell/TouchInput.h"
#include "shell/dev/DevLog.h"
#include "shell/dev/DevPanel.h"
#include "shell/menu/MainMenu.h"
#include "shell/results/UnreportedResults.h"
#include "social/inbox/InboxData.h"
#include "social/profile/AvatarPickerDialog.h"
#include "social/settings/RatingDialog.h"
#include "social/settings/SettingsDialog.h"
#include "wordguess/WordGuess.h"

namespace brackwell {
namespace {

// The log's own frames, which say nothing about where a line came from.
constexpr int LOGGING_FRAMES = 4;

Color colorOf(LogType level) {
    switch (level) {
    case LogType::INFO: return {1, 1, 1, 1};
    case LogType::WARNING: return {1, 235 / 255.f, 4 / 255.f, 1};
    default: return {1, 0, 0, 1};
    }
}

// The log keeps a line that is written from in here away from its hooks, so a failure to forward starts no chain.
void handleLog(LogType level, const std::string& line) {
    const std::string stack = Log::callStack(LOGGING_FRAMES);
    // Lines are still written while the scene is being taken down.
    if (Main::instance && Main::instance->devPanel && Main::instance->devPanel->log) {
        Main::instance->devPanel->log->addLog(line, colorOf(level), stack);
    }
    // Info lines are never forwarded. Warnings and errors are dropped here too until the start-up
    // data has arrived, and whenever doLog() says no.
    if (level == LogType::INFO || !MainMenu::didGetStartupData || !ServerLog::doLog()) {
        return;
    }
    // INFO has already returned above, so whatever isn't a WARNING is labelled ERROR.
    const char* kind = level == LogType::WARNING ? "WARNING" : "ERROR";
    ServerLog::log(fmt::format("{0}: {1}\n{2}", kind, line, stack), true);
}

// Runs after the hooks are handed down and before the menu asks for the start-up data, so the
// listeners for late answers are in place by then.
void initServices() {
    ServerLog::init();
    Settings::init();
    PlayerData::init();
    AnalyticsEvent::init();
    MobileDevice::init();
    GameTimer::init();
    FastTrig::init();
    WordList::init();
    Letter::init();
    BadgeType::init();
    LibrarySubject::init();
    LibraryViewUI::init();
    SettingsDialog::listenForLateDeletions();
    InboxData::listenForLateAnswers();
    AvatarPickerDialog::listenForLatePurchases();
    RatingDialog::initPrefs();
}

} // namespace

DESCRIBE(Main) {
    FIELDS(canvasRect, uiParents, flyingIconLayer, loading, mainMenu, connectionIssues, highlighterRenderTex);
    FIELDS(devPanel, gameScreenTemplate, wordGuessScreenTemplate);
}

void Main::awake() {
    // Set before the log hook is added, since handleLog() finds the developer panel through it and
    // would otherwise leave out the lines of the start-up below.
    instance = this;
    Common::setActive(uiParents, true);
    Engine::setTargetFrameRate(Engine::DEFAULT_FRAME_RATE);
    // The id is kept because onDestroy() needs it to take the hook away again.
    logHook = Log::addHook(handleLog);
    thisVersion = VersionNumber(Platform::appVersion());
    handDownServices(*this);
    initServices();

    connectionIssues->hide();
    unreportedResults().load();
    mainMenu->reportingResults->setActive(false);
    Game::swapHintDelaySeconds = Platform::preferences().getInt("hintDelaySeconds", Game::SWAP_HINT_DELAY_MAX);
    initHighlighter();

    mainMenu->show();
    mainMenu->getStartupData(false);
}

void Main::initHighlighter() {
    // Half the screen each way is a quarter of the pixels. The division drops a remainder: 1125 by
    // 2436 gives 562 by 1218. The size is filled in before init() is called.
    const IVec2 halfScreen = IVec2(Canvas::screenSize()) / 2;
    highlighterRenderTex->width = halfScreen.x;
    highlighterRenderTex->height = halfScreen.y;
    highlighterRenderTex->init();
}

void Main::update() {
    // Comes first, so that the gesture test below goes by this frame's touches.
    TouchInput::update();
    if (TouchInput::isDevPanelGesture() && !mainMenu->libraryView->isActive() && !DevPanel::isShowing()) {
        devPanel->show();
    }
    reportUnreportedResults();
}

void Main::onDestroy() {
    Log::removeHook(logHook);
}

void Main::onApplicationQuit() {
    Log::info("App is quitting.");
    isQuitting = true;
}

void Main::setIsPaused(bool value) {
    paused = value;
    // Losing focus and being paused can both be reported for one absence. The second report finds
    // the timer there and doesn't start the 300 seconds again.
    if (paused && !lostFocusTimer) {
        lostFocusTimer.emplace(PAUSE_REFRESH_SECONDS);
    } else if (!paused && lostFocusTimer) {
        // Has to be asked before the reset below, because isSafeToRefreshData() reads
        // lostFocusTimer and is false without one. After 400 seconds away the game is refreshed,
        // if nothing else is in the way; after 100 the timer is just dropped.
        if (isSafeToRefreshData()) {
            APIManager::resetKeepAliveTimer();
            refreshGame();
        }
        lostFocusTimer.reset();
    }
    if (Game::instance) {
        Game::instance->pauseChanged(paused);
    }
}

bool Main::isAnyGameInProgress() {
    return Game::isInProgress || WordGuess::isInProgress;
}

bool Main::isSafeToRefreshData() {
    // Behind the curtain a game is being started, and may have been paid for, or a refresh is under way already.
    return !Loading::isActive() && !IAP::isPurchaseInProgress() && !isAnyGameInProgress() && lostFocusTimer &&
           lostFocusTimer->isExpired();
}

void Main::refreshGame() {
    Log::info("Refreshing game");
    Dialog::killAllDialogs();
    // An open word-guess screen is left by its own way back to the menu, and the start-up data is
    // then not requested from here.
    if (WordGuess::isLaunched()) {
        Log::info("returnToMainMenu() during Main.refreshGame()");
        WordGuess::returnToMainMenu();
    } else {
        instance->mainMenu->getStartupData(false);
    }
}

void Main::resetAllRequestTimers() {
    CachedServerList::expireAll();
}

// The two games are tested differently: word blocks counts only while a game is in progress, but
// the word guess counts as long as its screen is open, even between games.
bool Main::shouldSendKeepAlive() {
    return MainMenu::didGetStartupData && !Game::isInProgress && !WordGuess::isLaunched();
}

} // namespace brackwell
