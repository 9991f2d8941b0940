// The history, a match's players and words, the open matches, the leaderboards and the raffles.
#include "gallery/GalleryEntry.h"
#include "social/matches/GamePlayerScoresDialog.h"
#include "social/matches/OpenMatchesDialog.h"

namespace brackwell {
namespace {

constexpr double TOASTS_SECONDS = 25;

// A gallery entry that takes these taps from the menu of a player with many games behind them.
auto withSamples(Words taps) {
    return [taps = std::move(taps)](Scenario& app) {
        app.server().control("makeSamples", {{"playerId", app.signUp()}});
        app.launch();
        app.settle();
        app.wait(TOASTS_SECONDS);
        for (const std::string& target : taps) {
            app.choose(target);
        }
    };
}

// The same from the players dialog of a finished match, wherever in the history that has got to.
auto fromPlayersOf(GameType type, Words taps) {
    return [type, taps = std::move(taps)](Scenario& app) {
        withSamples({})(app);
        const std::string sql = "SELECT id FROM matches WHERE finished_at AND game_type = ";
        const JSON found = app.server().control("query", {{"sql", sql + std::to_string(static_cast<int>(type))}});
        GamePlayerScoresDialog::show(found.getJsonArray("rows").at(0).getValue("id", ""), true, type, "");
        app.settle();
        for (const std::string& target : taps) {
            app.choose(target);
        }
    };
}

auto asNewPlayer(std::string button) {
    return [button = std::move(button)](Scenario& app) {
        app.launchToMenu();
        app.choose(button);
    };
}

void historyLoading(Scenario& app) {
    app.launchToMenu();
    app.server().control("fault", {{"command", "getGameHistory"}, {"kind", "slow"}, {"seconds", 30}});
    app.harness().waitsForRequests = false;
    app.tap("node:History Button");
    app.wait(1);
}

void historyFailed(Scenario& app) {
    app.launchToMenu();
    app.server().control("fault", {{"command", "getGameHistory"}, {"kind", "error"}});
    app.allowWarning("getGameHistory");
    app.choose("node:History Button");
}

void openMatches(Scenario& app) {
    withSamples({})(app);
    OpenMatchesDialog::showDialog();
    app.settle();
}

void noOpenMatches(Scenario& app) {
    app.launchToMenu();
    OpenMatchesDialog::showDialog();
    app.settle();
}

const std::string HISTORY = "node:History Button";
const std::string LEADERBOARD = "node:Leaderboard Button";
const std::string RAFFLES = "node:Raffles Button";

const GalleryEntry ENTRIES[]{
    {"lists-history", withSamples({HISTORY})},
    {"lists-history-pending", withSamples({HISTORY, "node:Pending Tab"})},
    {"lists-history-empty", asNewPlayer(HISTORY)},
    {"lists-history-loading", historyLoading},
    {"lists-history-failed", historyFailed},
    {"lists-players", fromPlayersOf(GameType::WORD_COUNT, {})},
    {"lists-players-race", fromPlayersOf(GameType::PROGRESSIVE_RACE, {})},
    {"lists-players-unfinished", withSamples({HISTORY, "node:Pending Tab", "node:Players Button"})},
    {"lists-words", fromPlayersOf(GameType::WORD_COUNT, {"node:Words Button"})},
    {"lists-words-race", fromPlayersOf(GameType::PROGRESSIVE_RACE, {"node:Words Button"})},
    {"lists-open-matches", openMatches},
    {"lists-open-matches-empty", noOpenMatches},
    {"lists-leaderboard", withSamples({LEADERBOARD, "node:Timed Filter"})},
    {"lists-leaderboard-race", withSamples({LEADERBOARD, "node:Progressive Race Filter"})},
    {"lists-leaderboard-previous", withSamples({LEADERBOARD, "text:Last Week"})},
    {"lists-leaderboard-help", withSamples({LEADERBOARD, "node:Help Button"})},
    {"lists-leaderboard-empty", asNewPlayer(LEADERBOARD)},
    {"lists-raffle", withSamples({RAFFLES})},
    {"lists-raffle-winners", withSamples({RAFFLES, "text:Winners"})},
    {"lists-raffle-help", withSamples({RAFFLES, "node:Help Button"})},
    {"lists-raffle-empty", asNewPlayer(RAFFLES)},
};

} // namespace
} // namespace brackwell
