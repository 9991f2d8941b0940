/*
 * Walks the app through its sign-in, account and developer panel screens, and registers each walk
 * as a named gallery entry. A function that is given takePicture is a tour and calls it at every
 * screen worth keeping, while one that takes only the app leaves it standing in the state to be
 * pictured. Each starts the app itself, and players, logins and samples are put on the server
 * before that launch, so the app comes up with them already there.
 */
#include "gallery/GalleryEntry.h"
#include "platform/Configuration.h"
#include "platform/Platform.h"
#include "shell/Main.h"
#include "shell/dev/DevPanel.h"
#include "social/account/SocialConnectChoiceDialog.h"

namespace brackwell {
namespace {

void signingIn(Scenario& app, const std::function<void()>& takePicture) {
    app.launchToMenu();
    for (const char* target : {"node:Sign In Button", "node:Own Sign In Button", "text:Forgot your password?"}) {
        app.choose(target);
        takePicture();
    }
    // The loop went deeper with its choices, so it takes two closes to get back to where Create
    // Login is offered.
    app.choose("node:Close Button");
    app.choose("node:Close Button");
    app.choose("text:Create Login");
    takePicture();
    app.choose("node:Close Button");
    app.choose("node:Facebook Button");
    takePicture();
}

void choice(Scenario& app) {
    app.launchToMenu();
    SocialConnectChoiceDialog::showDialog("", {});
    app.settle();
}

void signedIn(Scenario& app, const std::function<void()>& takePicture) {
    // The sign-up runs first, as its result is the player that callAs acts for. The login has to
    // exist before the launch for the app to start as a player who has one.
    app.callAs(
        app.signUp("main", {{"name", ""}}), "createLogin",
        {{"loginName", "Marian the Librarian"}, {"pw", "bookworm"}, {"email", "marian.the.librarian@example.com"}});
    app.launch();
    app.settle();
    takePicture();
    app.choose("node:Settings Button");
    takePicture();
    app.choose("text:Signed in as");
    takePicture();
}

void developerPanel(Scenario& app, const std::function<void()>& takePicture) {
    app.server().control("makeSamples", {{"playerId", app.signUp("main", {{"badges", "1"}})}});
    app.launch();
    app.settle();
    // Has to be the same word as the one typed into the field below, or Unlock would not open the
    // panel.
    Platform::service<Configuration>().setSetting(Configuration::DEVELOPER_PASSWORD, "sesame");
    Main::instance->devPanel->show();
    app.settle();
    takePicture();
    app.choose("node:Developer Password Field");
    app.type("sesame");
    app.choose("text:Unlock");
    takePicture();
    app.choose("text:Switch Player");
    app.choose("text:Search");
    takePicture();
    app.choose("node:Close Button");
    app.choose("text:Play As Friend");
    takePicture();
    app.choose("node:Close Button");
    // A shot that logs a warning is counted with the failed ones, so the expected text is allowed
    // before the log buttons are pressed.
    app.allowWarning("This is a test");
    app.choose("text:Log Warning");
    app.choose("text:Log Error");
    app.choose("text:Show Log");
    takePicture();
}

const GalleryEntry ENTRIES[] = {
    {"account-sign-in", signingIn},
    {"account-choice", choice},
    {"account-signed-in", signedIn},
    {"shell-developer-panel", developerPanel},
};

} // namespace
} // namespace brackwell
