/*
 * Stages the main menu in its various states, along with the offline, signed-out and update
 * screens, the curtain and the retry banner. Preferences and server settings are put in place
 * before the launch, so that the app meets them as it starts, while flyers, banners and notices
 * are raised by direct calls once the menu is there. Several scenes build on offline, which
 * launches without a connection and settles.
 */
#include "common/currency/PlayerStat.h"
#include "gallery/GalleryEntry.h"
#include "shell/ConnectionIssues.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/flyers/IconFlyer.h"
#include "shell/menu/MainMenu.h"

namespace brackwell {
namespace {

void menu(Scenario& app) {
    app.launchToMenu({{"xp", 42}, {"badges", "2,6,12"}});
    app.wait(3);
}

// Everything that the menu can show at once.
void busyMenu(Scenario& app) {
    // Signing up ahead of the launch gives the id that makeSamples needs, so the samples are there
    // when the app first asks.
    const std::string playerId =
        app.signUp("main", {{"name", "Wilhelmina Wordsmith"},
                            {"xp", 4200},
                            {"badges", "0,1,2,3,4,5,6,7,8,9,10,11,12,13"},
                            {"balances", Dictionary{{"coins", 123456789}, {"hints", 128}, {"books", 140}}}});
    app.preferences().setInt("did_visit_library", 0);
    app.server().control("makeSamples", {{"playerId", playerId}});
    // Only announces a newer version, whereas updateRequired below sets the same number as the
    // least that is accepted.
    app.server().control("configure", {{"latestVersion", "99.0.0"}});
    app.launch();
    app.settle();
    app.wait(20);
    // This and the next line come after the long wait, so that both are fresh when the picture is
    // taken half a second later.
    TopCommon::setIsShowingNewPersonalBest(true);
    MainMenu::instance->reportingResults->setActive(true);
    app.wait(0.5);
}

void welcome(Scenario& app) {
    app.launch();
    app.settle();
    app.wait(1);
}

void tutorialMenu(Scenario& app) {
    app.launchToMenu({{"ftueNumber", 2}});
}

void flyingCoins(Scenario& app) {
    app.launchToMenu();
    // The prize is spelled out as a 64-bit integer, since a bare 2500 would be an int.
    IconFlyer::flyStatIcons({{"currency", PlayerStat::coins}, {"prize", std::int64_t{2500}}});
    app.wait(1.1);
}

void offline(Scenario& app) {
    app.launchOffline();
    app.settle();
}

void maintenance(Scenario& app) {
    offline(app);
    // Calls the menu's handler directly with the text, so no server has to turn the app away.
    MainMenu::instance->noConnectionFound("The server is temporarily unavailable due to maintenance.");
    app.settle();
}

void signedOut(Scenario& app) {
    // Written before offline launches the app, or the start would not find it.
    app.preferences().setInt("is_signed_out", 1);
    offline(app);
}

void updateRequired(Scenario& app) {
    app.server().control("configure", {{"minRequiredVersion", "99.0.0"}});
    app.launchToMenu();
}

void curtainWithHint(Scenario& app) {
    offline(app);
    Loading::show(GameType::WORD_COUNT);
    app.wait(2);
}

void retryBanner(Scenario& app) {
    offline(app);
    Loading::show();
    // Raised by hand over the curtain from the line above, without a request having failed.
    Main::instance->connectionIssues->show(2, 10);
    app.wait(6);
}

// Nothing refers to these objects by name. Their construction is what puts them within reach of
// GalleryEntry::all, and they stay at namespace scope because pointers to them are used throughout
// the run.
const GalleryEntry MENU{"shell-menu", menu};
const GalleryEntry BUSY_MENU{"shell-menu-busy", busyMenu};
const GalleryEntry WELCOME{"shell-welcome", welcome};
const GalleryEntry TUTORIAL_MENU{"shell-menu-tutorial", tutorialMenu};
const GalleryEntry FLYING_COINS{"shell-flying-coins", flyingCoins};
const GalleryEntry OFFLINE{"shell-offline", offline};
const GalleryEntry MAINTENANCE{"shell-maintenance", maintenance};
const GalleryEntry SIGNED_OUT{"shell-signed-out", signedOut};
const GalleryEntry UPDATE_REQUIRED{"shell-update-required", updateRequired};
const GalleryEntry CURTAIN{"shell-curtain", curtainWithHint};
const GalleryEntry RETRY_BANNER{"shell-retry-banner", retryBanner};

} // namespace
} // namespace brackwell
