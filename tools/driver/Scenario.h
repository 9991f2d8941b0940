// The stage of one scenario test or gallery entry: a temporary folder, a server when one is wanted, the app in this
// process, and any others beside it. Its operations go to the app in this process.
#pragma once

#include "driver/Driver.h"
#include "driver/DriverProcess.h"
#include "driver/ServerOperations.h"

#include <list>

namespace brackwell {

class Scenario : public DriverOperations, public ServerOperations {
public:
    // Read at each launch.
    PlatformOptions options{.environment = "local"};

    // Started on first use, so it can be given data before a launch.
    LocalServer& server() override;

    // Before the launch, those that the app will find; after it, its own.
    Preferences& preferences();

    // One of these two, once. Each runs the app's first frame, and does not settle.
    void launch();
    void launchOffline();

    // Makes a player on the server who has finished the tutorial, for the app of that name to find at its launch.
    // `traits` are those of the server's makePlayer control. Gives the player's id.
    std::string signUp(const std::string& appName = "main", Dictionary traits = {});
    // Signs a player up, launches the app and settles at the main menu. Gives the player's id.
    std::string launchToMenu(Dictionary traits = {});

    // An app in a process of its own, on the same server unless options.isOffline. A name that was used before starts
    // on the same data, and so does the name "main" with the app of this process.
    DriverProcess& launchProcess(const std::string& name);

    // The data folder of the app of that name.
    std::string dataFolder(const std::string& name = "main") const;

    // Toasts lie over a tall dialog's close button, and a full inbox brings several.
    void waitOutToasts();

    // For frames, presses and moves one at a time, and the virtual clock.
    Harness& harness() { return driver().harness; }

    std::string answer(const Words& command) override { return driver().answer(command); }

    // Excuses the warnings and errors that contain this text, in any of the apps.
    void allowWarning(std::string text) { allowedWarnings.push_back(std::move(text)); }
    // Those of the apps that are still running.
    Words unexpectedWarnings();

private:
    Driver& driver();
    PlatformOptions prepareLaunch(const std::string& name);

    TemporaryFolder folder;
    std::optional<LocalServer> localServer;
    std::unique_ptr<Preferences> preferencesBeforeLaunch;
    std::list<DriverProcess> processes;
    std::optional<Driver> app;
    Words allowedWarnings;
};

} // namespace brackwell
