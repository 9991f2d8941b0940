// These feed the real app, on its offline screen, and start from what a bot's games leave behind.
#include "bot/Bot.h"
#include "bot/GameRecord.h"
#include "driver/Scenario.h"
#include "fuzz/FuzzTarget.h"
#include "game/Game.h"
#include "game/flow/SavedGame.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Main.h"

namespace brackwell {
namespace {

class GameTarget : public FuzzTarget {
protected:
    GameTarget() {
        app.launchOffline();
        app.settle();
    }

    bool takesJson() const override { return true; }

    void play(const std::string& type, int words) {
        app.run({"start", type, "fuzz"});
        Bot(app, Bot::Style::PLAIN).play(words);
    }

    // Settling throws when the app is stuck.
    void leave() {
        app.settle();
        Dialog::killAllDialogs();
        Game::returnToMainMenu();
        app.settle();
        require(!Game::isInProgress, "every game can be left");
        app.harness().takeWarnings();
    }

    Scenario app;
};

class SnapshotTarget : public GameTarget {
    std::vector<std::string> seeds() override {
        std::vector<std::string> snapshots;
        for (const char* type : {"word_count", "timed", "race"}) {
            play(type, 1);
            snapshots.push_back(app.pref(SavedGame::PREFERENCE).value_or(""));
            leave();
        }
        return snapshots;
    }

    void run(const std::string& input) override {
        const JSON snapshot(input, false);
        if (!SavedGame::isOfKnownType(snapshot)) {
            return;
        }
        Main::setContinueData(snapshot);
        Main::validateContinueGame();
        app.settle();
        // A move, because a bad stream or meter shows only once it is used.
        if (Game::instance && !Dialog::isShowing()) {
            try {
                Bot(app, Bot::Style::PLAIN).takeTurn();
            } catch (const DriverError&) { // NOLINT(bugprone-empty-catch): a strange position may offer no move
            }
        }
        leave();
    }
};

class ReplayTarget : public GameTarget {
    std::vector<std::string> seeds() override {
        play("word_count", 1);
        const std::string recorded = GameRecord::replay().ToString();
        leave();
        return {recorded};
    }

    void run(const std::string& input) override {
        if (const JSON replay(input, false); replay) {
            GameRecord::watch(app, replay);
            leave();
        }
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeSnapshotTarget() {
    return std::make_unique<SnapshotTarget>();
}

std::unique_ptr<FuzzTarget> makeReplayTarget() {
    return std::make_unique<ReplayTarget>();
}

} // namespace brackwell
