/*
 * Passes script commands on to the shell. The two that open dialogs first check what is already
 * under way.
 */
#include "shell/ScreenScriptCommands.h"

#include "game/Game.h"
#include "online/api/Url.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "social/friends/FriendsDialog.h"
#include "social/inbox/InboxDialog.h"

namespace brackwell {

void OpenUrlScriptCommand::execute(const std::string& argument) {
    Url::open(argument);
}

void InboxScriptCommand::execute(const std::string& /*argument*/) {
    // Opening the inbox closes the other dialogs first, so an inbox already in front is left as it
    // is.
    if (!Game::instance && !Main::continueData() && !dynamic_cast<InboxDialog*>(Dialog::currentDialog())) {
        TopCommon::inboxIconClicked();
    }
}

void FriendsScriptCommand::execute(const std::string& /*argument*/) {
    if (!Main::continueData() && !dynamic_cast<FriendsDialog*>(Dialog::currentDialog())) {
        TopCommon::friendsIconClicked();
    }
}

} // namespace brackwell
