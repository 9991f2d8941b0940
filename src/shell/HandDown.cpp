/*
 * Fills static hooks of the network, dialog and script layers with functions from the layers
 * above. Most are stored here and run later, so they look up their state when called. The build
 * number is copied at once, so Main::thisVersion must be set before this runs, as Main::awake()
 * does.
 */
#include "shell/HandDown.h"

#include "common/net/WWWWrapper.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/TestSheetDialog.h"
#include "presentation/mascot/PipkinDialog.h"
#include "presentation/script/ScriptCommandManager.h"
#include "presentation/widgets/Layers.h"
#include "shell/ConnectionIssues.h"
#include "shell/Main.h"
#include "shell/ScreenScriptCommands.h"

namespace brackwell {
namespace {

// The lambdas capture their own copy of the Ref, because they are called long after this function
// has returned. Each tests it at the time of the call, so a banner that isn't there is skipped.
WWWWrapper::Hooks transportHooks(const Ref<ConnectionIssues>& banner) {
    return {.shouldBeAbleToReachServer = GameEnv::shouldBeAbleToReachServer,
            .shouldLogDevStuff = GameEnv::shouldLogDevStuff,
            .isAppRunning = [] { return Main::instance.get() != nullptr; },
            .showConnectionIssues =
                [banner](int attempt, int timeoutSeconds) {
                    if (banner) {
                        banner->show(attempt, static_cast<float>(timeoutSeconds));
                    }
                },
            .hideConnectionIssues =
                [banner] {
                    if (banner) {
                        banner->hide();
                    }
                }};
}

} // namespace

void handDownServices(const Main& root) {
    Layers::setUiParents(root.uiParents);
    WWWWrapper::setHooks(transportHooks(root.connectionIssues));
    TestSheet::setPresenter({.isAllowed = [] { return !GameEnv::isProd(); }, .show = TestSheetDialog::show});
    APIManager::buildNo = Main::thisVersion.build;
    APIManager::keepAliveValidator = Main::shouldSendKeepAlive;

    PipkinDialog::playerName = [] { return PlayerData::name(); };
    // The name is stored on this side before the server is told. No reply handler is passed, so a
    // failed call doesn't undo it here.
    PipkinDialog::playerNameEntered = [](const std::string& name) {
        PlayerData::setName(name);
        APIManager::call("updatePlayerName", {}, {{"name", name}});
    };

    ScriptCommandManager::add("openurl", std::make_unique<OpenUrlScriptCommand>());
    ScriptCommandManager::add("inbox", std::make_unique<InboxScriptCommand>());
    ScriptCommandManager::add("friends", std::make_unique<FriendsScriptCommand>());
}

} // namespace brackwell
