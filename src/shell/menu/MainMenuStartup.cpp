// The start-up sequence, with which every run begins and every refresh begins again. It owns one show of the curtain,
// which each of its outcomes hides.
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/letters/WordList.h"
#include "online/AnalyticsEvent.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/api/UnsettledCalls.h"
#include "online/api/Url.h"
#include "online/api/Youtube.h"
#include "online/player/PlayerData.h"
#include "online/signin/SocialConnect.h"
#include "online/store/IAP.h"
#include "platform/Platform.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Glb.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/menu/MainMenu.h"
#include "shell/menu/ServerStatus.h"
#include "shell/menu/StartupReply.h"
#include "social/account/SignInDialog.h"
#include "social/account/SocialButtons.h"

namespace brackwell {

// Only one sequence at a time waits for the dialogs, but the pending flag is lowered once they
// have closed. A call after that starts a second sequence beside the first, which the code that
// continues games has to allow for.
Task<> MainMenu::getStartupData(bool didPreshowLoading) {
    if (isPendingRefresh) {
        // The sequence that is waiting shows the curtain for itself.
        if (didPreshowLoading) {
            Loading::hide();
        }
        co_return;
    }
    // From here until a reply has been applied, a late answer that gives a game is only held, not
    // started.
    didGetStartupData = false;
    isPendingRefresh = true;
    // The curtain covers dialogs, so one that is open could never be closed beneath it.
    if (didPreshowLoading && !Dialog::openDialogs().empty()) {
        Loading::hide();
        // That show has been given back, so the curtain is shown anew after the wait.
        didPreshowLoading = false;
    }
    co_await Dialog::waitForAllClosed();
    isPendingRefresh = false;

    if (PlayerData::isSignedOut()) {
        // The click that creates a player disables this button, so it is enabled each time the
        // notice returns.
        createNewPlayerButton->setInteractable(true);
        showNotice(signedOutMessage);
        if (didPreshowLoading) {
            Loading::hide();
        }
        co_return;
    }
    if (!didPreshowLoading) {
        co_await Loading::show();
    }
    // On either path the curtain has been shown by now, so an old notice gives way to the buttons
    // behind it.
    showNotice(nullptr);
    // The request tells the version of the stored words, which must first have been read: without a frame waiting.
    if (!WordList::isStoredVersionKnown()) {
        co_await waitUntil(&WordList::isStoredVersionKnown);
    }

    if (!GameEnv::isLocal()) {
        // A value means that the server is down, and its text goes on to the notice. No value lets
        // the sequence continue.
        if (std::optional<std::string> downMessage = co_await ServerStatus::check()) {
            giveUpStartup(std::move(*downMessage));
            co_return;
        }
    }
    IAP::logPurchasesToServer();
    if (GameEnv::shouldBeAbleToReachServer()) {
        // Ahead of the start-up request, whose reply then shows what they did.
        for (const char* command : {"joinMatch", "acknowledgeInvitation", "startBonusGame"}) {
            // The listeners are in place before anything is sent again, so that no answer comes
            // without one.
            UnsettledCalls::hearLateAnswers(command, &holdSettledGame);
        }
        UnsettledCalls::sendAll();
        requestStartupData();
    } else {
        giveUpStartup("");
    }
}

// Also called on its own after a new player has been created, when the waits and checks before it
// needn't be repeated.
void MainMenu::requestStartupData() {
    APIManager::playerMessageLastTimestamp.clear();
    APIManager::call("startup", {this, &MainMenu::startupDataCallback}, {{"wordsVersion", WordList::storedVersion()}});
}

bool MainMenu::startupDataCallback(const std::string& /*request*/, const JSON& reply, bool success) {
    Glb::reinitializeGame();
    if (!success || !reply) {
        Log::info("Failed to get startup data.");
        giveUpStartup("");
        return false;
    }
    const JSON system = reply.getJSON("system");
    // The links are taken over before the version check, so an app that is too old to go on has
    // them as well.
    Url::init(system.getJSON("urls"));
    Youtube::init(system.getJsonArray("youtube"));

    // A missing version reads as 0.0.0, which blocks nobody. With 1.4.0 installed, 1.3.0 required
    // and 1.5.0 the latest, the start-up goes on and only the update button appears.
    const VersionNumber requiredVersion(system.getValue("minRequiredVersionAndroid", "0.0.0"));
    Main::latestVersion = VersionNumber(system.getValue("latestVersionAndroid", "0.0.0"));
    if (Main::thisVersion < requiredVersion) {
        // The sequence ends here: nothing of the player is applied, and the start-up doesn't count
        // as done.
        showNotice(updateRequiredMessage);
        Loading::hide();
        return false;
    }
    if (Main::thisVersion < Main::latestVersion) {
        updateAvailableButton->setActive(true);
    }
    startupDataProcess(reply, system);
    return true;
}

// Takes its JSON by value, since the callback returns while this is still waiting, and references
// to its arguments would then dangle.
Task<> MainMenu::startupDataProcess(JSON reply, JSON system) {
    const JSON player = reply.getJSON("player");
    StartupReply::applySystem(system);
    SocialConnect::reconcileProviders(player);
    StartupReply::applyProfile(player, reply.getJsonArray("friends"));
    refreshBadges();
    setAvatarIcon();
    if (!adoptPlayerId(player)) {
        // The curtain stays down, because the creation of a player is under way and its outcome
        // will hide it.
        co_return;
    }
    co_await AnalyticsEvent::init();
    SocialConnect::reconcileOwnAccount(player);
    StartupReply::applyProgress(player);
    IAP::initializeFromStartup(reply);

    Loading::hide();
    didGetStartupData = true;
    TopCommon::refreshAllCounters();
    SocialButtons::setCurrentStatus();
    // At most one of these takes the screen: the welcome, then the saved game, then a game held
    // from a late answer. A saved offline game is dropped here rather than continued, which leaves
    // the way free for the held one.
    if (!startIntro() && !continueGameIfNecessary(false)) {
        playSettledGame();
    }
}

// False when there is no player yet. The server is then asked to create one, and for that player's start-up data.
bool MainMenu::adoptPlayerId(const JSON& player) {
    const std::string playerId = player.getValue("playerId", "");
    // Two empty ids are equal as well, so a device and a reply that both lack a player go on to
    // the verification below.
    if (playerId != PlayerData::playerId) {
        PlayerData::saveNewPlayer(player);
        return true;
    }
    // Success repeats only the request, under the same show of the curtain. Failure gives that
    // show back.
    const Callback<void(bool)> onCreated{this,
                                         [this](bool success) { success ? requestStartupData() : giveUpStartup(""); }};
    if (!PlayerData::verifyPlayerId(onCreated)) {
        return false;
    }
    PlayerData::setStatBalanceFromStatupData(player);
    PlayerData::setPlayerId(playerId);
    return true;
}

// Gives back the sequence's show of the curtain, which noConnectionFound() itself leaves alone.
void MainMenu::giveUpStartup(std::string message) {
    Loading::hide();
    noConnectionFound(std::move(message));
}

bool MainMenu::noConnectionFound(std::string message) {
    Dialog::killAllDialogs();
    // Only the server's own notice of being down comes with a text.
    gameDownIcon->setSprite(message.empty() ? noConnectionSprite : maintenanceSprite);
    // Filled in only after the picture has been chosen, since an empty text is what tells the two
    // cases apart.
    if (message.empty()) {
        message = Platform::isNetworkReachable() ? "The server couldn't be reached." : "No internet detected.";
    }
    didGetStartupData = false;
    gameDownLabel->setLiteralText(message);
    // An offline game needs no server, so it goes on in place of the notice, and the balances
    // below keep their values.
    if (Main::continueData().getValue("isOffline", false)) {
        Log::info("Found OFFLINE continue game data to continue game instead of showing offline message.");
        continueGameIfNecessary(true);
        return false;
    }
    // The retry and the offline games disable these buttons when clicked, so they are enabled
    // whenever the notice returns.
    gameDownButtons->interactable = true;
    showNotice(gameDownMessage);
    PlayerData::setStatBalance(PlayerStat::coins, 0, true);
    PlayerData::setStatBalance(PlayerStat::hints, 0, true);
    return true;
}

Task<> MainMenu::retryConnection() {
    co_await Loading::show();
    // Hands over the show made above, which the sequence then hides.
    getStartupData(true);
}

void MainMenu::retryConnectionClicked() {
    // Disabled at once, so that a second tap while the curtain comes down doesn't start another
    // retry.
    gameDownButtons->interactable = false;
    retryConnection();
}

void MainMenu::createNewPlayerClicked() {
    createNewPlayerButton->setInteractable(false);
    // Must come before the retry, or the sequence would end at the signed-out notice again.
    PlayerData::setIsSignedOut(false);
    PlayerData::setDidVisitLibrary(false);
    retryConnection();
}

void MainMenu::signInClicked() {
    SignInDialog::showDialog();
}

} // namespace brackwell
