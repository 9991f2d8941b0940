/*
 * Keeps each group of sign-in buttons in step with the account. setCurrentStatus walks the scene
 * and lets each group work out afresh what to show from the connection flags, the tutorial and the
 * player's name. Nothing here watches those values, so it has to be called again after they
 * change. The click handlers lead to the sign-in dialog, the login update dialog, or a question
 * whose confirmation resets the game.
 */
#include "social/account/SocialButtons.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "online/player/PlayerData.h"
#include "online/signin/AppleSignInFunctions.h"
#include "online/signin/FBFunctions.h"
#include "online/signin/QYSignInFunctions.h"
#include "presentation/dialogs/AlertDialog.h"
#include "shell/Main.h"
#include "social/account/QYLoginUpdateDialog.h"
#include "social/account/SignInDialog.h"
#include "tutorial/LessonProgress.h"

#include <fmt/core.h>

namespace brackwell {

DESCRIBE(SocialButtons) {
    FIELDS(signInButton, ftueSignInButton, fbSignedInParent, appleSignedInParent, qySignedInParent, qySignedInLabel);
    FIELDS(enterNameHint);
    HANDLERS(signInClicked, signedInClicked);
}

void SocialButtons::setCurrentStatus() {
    for (SocialButtons* group : Scene::root().getComponentsInChildren<SocialButtons>(true)) {
        group->setInstanceCurrentStatus();
    }
}

void SocialButtons::setInstanceCurrentStatus() {
    const bool isConnected = PlayerData::isConnected();
    const bool isTutorialFinished = LessonProgress::isFinished();
    const bool hasName = !PlayerData::name().empty();

    // The two sign-in buttons exclude each other, as one needs the tutorial unfinished and the
    // other needs it finished. A player past the tutorial without a name gets the hint and no
    // button, and so does a client behind latestVersion lose the button.
    setVisibility(ftueSignInButton, !isConnected && !isTutorialFinished);
    setVisibility(signInButton,
                  !isConnected && isTutorialFinished && hasName && Main::thisVersion >= Main::latestVersion);
    setVisibility(fbSignedInParent, FBFunctions::isConnected);
    setVisibility(appleSignedInParent, AppleSignInFunctions::isConnected);
    setVisibility(qySignedInParent, QYSignInFunctions::isConnected);
    setVisibility(enterNameHint, isTutorialFinished && !hasName);
    // The label is optional in a group, hence the second test. The login name is escaped so that
    // characters in it aren't read as markup.
    if (QYSignInFunctions::isConnected && qySignedInLabel) {
        qySignedInLabel->setText(fmt::format("Signed in as {0}", RichText::escape(PlayerData::qyLoginName)));
    }
}

// Signing in or out loads everything again, which would throw away a game that has been paid for.
void SocialButtons::setVisibility(Node* object, bool isShown) {
    if (object) {
        object->setActive(isShown && !Main::isAnyGameInProgress());
    }
}

void SocialButtons::signInClicked() {
    SignInDialog::showDialog();
}

void SocialButtons::signedInClicked() {
    // The first flag that is set decides: Apple, then Facebook, then the login name. With none set
    // the click does nothing.
    if (AppleSignInFunctions::isConnected) {
        askToSignOut();
    } else if (FBFunctions::isConnected) {
        AlertDialog::showYesNo("The only reason to disconnect is if you want to connect as a different player.\n\n"
                               "Would you like to disconnect?",
                               "Disconnect?", &disconnectDialogConfirm);
    } else if (QYSignInFunctions::isConnected) {
        QYLoginUpdateDialog::showDialog();
    }
}

void SocialButtons::askToSignOut() {
    AlertDialog::showYesNo("The only reason to sign out is if you want to sign in as a different player.\n\n"
                           "Would you like to <nobr>sign out?</nobr>",
                           "Sign Out?", &disconnectDialogConfirm);
}

void SocialButtons::disconnectDialogConfirm(const Dictionary& args) {
    if (AlertDialog::isYes(args)) {
        PlayerData::clearAndResetGame();
    }
}

} // namespace brackwell
