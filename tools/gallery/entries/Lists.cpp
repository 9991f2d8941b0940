// The history, a match's players and words, the open matches, the leaderboards and the raffles.
#include "engine/ui/ScrollView.h"
#include "gallery/GalleryEntry.h"
#include "presentation/dialogs/Dialog.h"
#include "social/matches/GamePlayerScoresDialog.h"
#include "social/matches/OpenMatchesDialog.h"

namespace brackwell {
namespace {

// Expects the player to be signed up already. Toasts are waited out first, so none is in the way
// of the taps or in the picture; with no taps the app stays at the menu.
void launchAndTap(Scenario& app, const Words& taps) {
    app.launch();
    app.waitOutToasts();
    for (const std::string& target : taps) {
        app.choose(target);
    }
}

// A gallery entry that takes these taps from the menu of a player with many games behind them.
auto withSamples(Words taps) {
    // The function owns its taps, since it runs long after the list it was made from is gone.
    return [taps = std::move(taps)](Scenario& app) {
        app.server().control("makeSamples", {{"playerId", app.signUp()}});
        launchAndTap(app, taps);
    };
}

// The same from the players dialog of a finished match, wherever in the history that has got to.
auto fromPlayersOf(GameType type, Words taps) {
    return [type, taps = std::move(taps)](Scenario& app) {
        // Makes an entry without taps and runs it on the spot, which leaves the app at the menu of
        // a player with samples.
        withSamples({})(app);
        // The type's number is added to the end, so the condition on it has to stay last. A match
        // whose finished_at is null does not pass the condition, and the samples must hold at
        // least one finished match of the type.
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

// Friends with the longest names and scores, who have played each other in threes.
auto amongACrowd(Words taps) {
    return [taps = std::move(taps)](Scenario& app) {
        const std::string own = app.signUp();
        Words players{own};
        for (const char* name : {"WWWWWWWWWWWWWWWWWWWW", "Ada", "<b>Basil</b>", "Cleo", "Dev", "Esme", "Finn", "Gus"}) {
            // The avatar is the number of players so far, so the eight friends get 1 to 8 and no
            // two look alike.
            const Dictionary traits{{"name", name}, {"friendOf", own}, {"avatar", std::ssize(players)}};
            players.push_back(app.makePlayer(traits));
        }
        // Halved before each use, the player's own turn included. The first friend therefore gets
        // 308641, then come 154320, 77160, 38580 and 19290, down to 2411. The player's fixed 30000
        // falls between the fourth and fifth friends, so their own row is in the middle of the
        // crowd, fifth of nine.
        int score = 1234567;
        for (const std::string& id : players) {
            // Each player joins and finishes before the next one joins, and the match ID for
            // finishing comes from the join. The player's ID can serve as the retry ID because
            // each of them finishes just one game.
            const JSON joined = app.joinMatchAs(id, {{"playerCountTier", 2}});
            score /= 2;
            app.callAs(id, "finishGame",
                       {{"retryId", id},
                        {"wordsData", ValueList{}},
                        {"matchId", joined.getValue("game_match_id", "")},
                        {"score", id == own ? 30000 : score}});
        }
        launchAndTap(app, taps);
    };
}

void historyLoading(Scenario& app) {
    app.launchToMenu();
    // Set after the launch, so only the opening of the history is slow. The reply takes 30 seconds
    // and the picture is taken after one.
    app.server().control("fault", {{"command", "getGameHistory"}, {"kind", "slow"}, {"seconds", 30}});
    // Without this the harness would wait for the slow reply, and the loading state would be over
    // before the picture.
    app.harness().waitsForRequests = false;
    app.tap("node:History Button");
    app.wait(1);
}

void historyScrolled(Scenario& app) {
    withSamples({"node:History Button"})(app);
    // The history is the dialog on top, and its first scroll view is the list. This works only
    // after the entry above has opened it.
    Dialog::stackTop()->node().getComponentsInChildren<ScrollView>(false).at(0)->scrollToBottom();
    app.settle();
}

void historyFailed(Scenario& app) {
    app.launchToMenu();
    // The request is made to fail only once the menu is up, and its warning is allowed so that the
    // shot still passes.
    app.spoil("getGameHistory", "error");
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

// These have to stay above ENTRIES: globals in one file are constructed in the order they are
// written, and the table copies the strings while it is being built.
const std::string HISTORY = "node:History Button";
const std::string LEADERBOARD = "node:Leaderboard Button";
const std::string RAFFLES = "node:Raffles Button";

// Building the table only stores the taps in functions. No app is launched until an entry is run.
const GalleryEntry ENTRIES[]{
    {"lists-history", withSamples({HISTORY})},
    {"lists-history-scrolled", historyScrolled},
    {"lists-history-pending", withSamples({HISTORY, "node:Pending Tab"})},
    {"lists-history-empty", asNewPlayer(HISTORY)},
    {"lists-history-loading", historyLoading},
    {"lists-history-failed", historyFailed},
    {"lists-players", fromPlayersOf(GameType::WORD_COUNT, {})},
    {"lists-players-three", amongACrowd({HISTORY, "node:Players Button"})},
    {"lists-players-race", fromPlayersOf(GameType::PROGRESSIVE_RACE, {})},
    {"lists-players-unfinished", withSamples({HISTORY, "node:Pending Tab", "node:Players Button"})},
    {"lists-words", fromPlayersOf(GameType::WORD_COUNT, {"node:Words Button"})},
    {"lists-words-race", fromPlayersOf(GameType::PROGRESSIVE_RACE, {"node:Words Button"})},
    {"lists-open-matches", openMatches},
    {"lists-open-matches-empty", noOpenMatches},
    {"lists-leaderboard", amongACrowd({LEADERBOARD})},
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
