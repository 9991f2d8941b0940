/*
 * Sets up what one scenario needs and launches apps into it. Preferences and players are made
 * ready first, then launch() or launchProcess() goes through prepareLaunch(), which saves the
 * waiting preferences and fills in a copy of the options for that app. The server comes into being
 * at the first call of server(), be it from a test, from signUp() or from a launch that isn't
 * offline.
 */
#include "driver/Scenario.h"

#include "common/random/Random.h"
#include "common/text/Text.h"
#include "platform/desktop/SqlitePreferences.h"
#include "tutorial/LessonProgress.h"

#include <algorithm>
#include <filesystem>

namespace brackwell {
namespace {

// The same draws on every run, so that a failure can be repeated.
constexpr int RANDOM_SEED = 1;

} // namespace

LocalServer& Scenario::server() {
    return localServer ? *localServer : localServer.emplace(folder.file("server"));
}

Preferences& Scenario::preferences() {
    // Once the app runs, its own object must be used, because prepareLaunch() has given up the one
    // from before the launch.
    if (app) {
        return Platform::preferences();
    }
    if (!preferencesBeforeLaunch) {
        preferencesBeforeLaunch =
            std::make_unique<SqlitePreferences>(dataFolder() + "/" + SqlitePreferences::FILE_NAME);
    }
    return *preferencesBeforeLaunch;
}

std::string Scenario::dataFolder(const std::string& name) const {
    std::string path = folder.file("apps/" + name);
    std::filesystem::create_directories(path);
    return path;
}

PlatformOptions Scenario::prepareLaunch(const std::string& name) {
    if (preferencesBeforeLaunch) {
        // Written out and destroyed before an app starts on the folder, so that it finds these
        // values. The exchange leaves the member null, so a later launch doesn't save them again.
        std::exchange(preferencesBeforeLaunch, nullptr)->save();
    }
    if (options.environment == "prod") {
        allowWarning("This device has no store."); // As every start there reports.
    }
    // A copy, so that one app's data folder and server address don't leak into the options for the
    // next launch.
    PlatformOptions chosen = options;
    chosen.dataFolder = dataFolder(name);
    // An offline app needs to know of the server only if its network may be switched on later.
    if (!options.isOffline || localServer) {
        // For an app that isn't offline this also starts the server, if nothing has done so
        // before.
        server().admit(chosen);
    }
    return chosen;
}

void Scenario::launch() {
    if (app) {
        throw DriverError("a process can launch the app only once: use launchProcess");
    }
    const PlatformOptions chosen = prepareLaunch("main");
    // Seeded before the app is built, so that draws made during its construction repeat as well.
    Common::seedRandom(RANDOM_SEED);
    app.emplace(chosen, localServer ? &*localServer : nullptr);
}

void Scenario::launchOffline() {
    options.isOffline = true;
    launch();
}

std::string Scenario::signUp(const std::string& appName, Dictionary traits) {
    // The traits are laid over these defaults, so a trait called "name" replaces "Marian". The
    // tutorial number is one past the last lesson, which marks it as finished.
    Dictionary player{{"name", appName == "main" ? "Marian" : Common::titleCase(appName)},
                      {"ftueNumber", LessonProgress::LESSON_COUNT + 1}};
    for (const auto& [key, value] : traits) {
        player.set(key, value);
    }
    std::string playerId = makePlayer(player);

    // Declared outside the expression below because the reference may point into it and is used
    // until the end.
    std::optional<SqlitePreferences> ofOtherApp;
    Preferences& found = appName == "main"
                             ? preferences()
                             : ofOtherApp.emplace(dataFolder(appName) + "/" + SqlitePreferences::FILE_NAME);
    found.setString("player_id", playerId);
    found.setInt("did_ftue_intro", 1);
    found.setInt("did_visit_library", 1);
    found.save();
    return playerId;
}

std::string Scenario::launchToMenu(Dictionary traits) {
    // Signing up must come before the launch, as the app looks for the stored player id when it
    // starts.
    std::string playerId = signUp("main", std::move(traits));
    launch();
    settle();
    return playerId;
}

void Scenario::waitOutToasts() {
    constexpr double LONG_ENOUGH = 28;
    settle();
    wait(LONG_ENOUGH);
}

DriverProcess& Scenario::launchProcess(const std::string& name) {
    // The processes are kept in a std::list, so the reference given here stays valid when more are
    // launched.
    return processes.emplace_back(prepareLaunch(name));
}

Driver& Scenario::driver() {
    if (!app) {
        throw DriverError("the app has not been launched");
    }
    return *app;
}

Words Scenario::unexpectedWarnings() {
    Words lines = app ? app->harness.warnings() : Words();
    for (DriverProcess& process : processes) {
        if (process.isRunning()) {
            std::ranges::copy(process.log(), std::back_inserter(lines));
        }
    }
    // A line is excused if it contains an allowed text anywhere, so a short text can excuse many
    // different lines.
    std::erase_if(lines, [this](const std::string& line) {
        return std::ranges::any_of(allowedWarnings,
                                   [&](const auto& text) { return line.find(text) != std::string::npos; });
    });
    return lines;
}

} // namespace brackwell
