// The run against a faulty server: each command's reply is spoiled in each way, for a fresh player every time.
#include "common/collections/Enums.h"
#include "common/text/Text.h"
#include "game/Game.h"
#include "game/flow/SavedGame.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "shell/Loading.h"
#include "shell/Main.h"
#include "shell/dev/DevPanel.h"
#include "shell/results/UnreportedResults.h"
#include "stress/Errands.h"
#include "stress/FaultyHttp.h"
#include "stress/Monkey.h"
#include "stress/Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace brackwell {
namespace {

using Kind = ReplyFault::Kind;

struct Trial {
    const char* name;
    Kind kind;
    bool isFailure;
};

constexpr Trial TRIALS[] = {{"slow", Kind::SLOW, false},      {"silent", Kind::SILENT, true},
                            {"refused", Kind::REFUSED, true}, {"dropped", Kind::DROPPED, true},
                            {"cut off", Kind::CUT_OFF, true}, {"damaged", Kind::DAMAGED, false}};
// Every later round repeats only this one, since no two damages are alike.
constexpr std::span DAMAGE_ALONE = std::span(TRIALS).last(1);

constexpr double SLOW_SECONDS = 4;
constexpr double SETTLING_SECONDS = 40;
constexpr int SETTLING_VISITS = 3;
constexpr int MOVES_AFTER_DAMAGE = 12;
const Words WORDS_OF_FAILURE{"couldn't", "could not", "failed", "error", "not sent", "unable to", "went wrong"};

bool isFailureShown() {
    return Screen::name() == "Alert Dialog" ||
           std::ranges::any_of(ScreenQueries::visibleTexts(), [](const auto& label) {
               const std::string text = Common::toLower(label.text);
               return std::ranges::any_of(WORDS_OF_FAILURE,
                                          [&](const auto& word) { return text.find(word) != std::string::npos; });
           });
}

void becomeFreshPlayer(Visitor& visitor) {
    Dictionary traits = Stage::richPlayer(true);
    traits["name"] = "Marian";
    traits["ftueNumber"] = 3;
    LocalServer& server = visitor.app.server();
    const std::string playerId = server.control("makePlayer", traits).getValue("playerId", "");
    server.control("makeSamples", {{"playerId", playerId}});
    Main::instance->devPanel->pickPlayerId(playerId);
    visitor.goHome();
}

// Where the server's tables stood before a trial, so that only what the trial made is looked at.
struct Marks {
    int64_t game = 0;
    int64_t wordGuess = 0;
};

Marks markTables(LocalServer& server) {
    const auto last = [&](const char* sql) {
        const std::vector<JSON> rows = server.control("query", {{"sql", sql}}).getJsonArray("rows");
        return rows.empty() ? 0 : rows.front().getValue("last", int64_t{0});
    };
    return {last("SELECT coalesce(max(id), 0) AS last FROM games"),
            last("SELECT coalesce(max(rowid), 0) AS last FROM word_guess_games")};
}

// Such as "coins 900000 hints 20 books 200 booksPlaced 0 librarySubject 0".
std::string describeBalances(const std::function<int64_t(std::string_view)>& amountOf) {
    std::string text;
    for (const PlayerStat stat : Common::getEnumValues<PlayerStat>()) {
        if (stat != PlayerStat::unknown) {
            text += fmt::format("{0} {1} ", enumName(stat), amountOf(enumName(stat)));
        }
    }
    return text;
}

// Nothing for a player whom the server no longer has.
std::optional<std::string> balancesOnServer(LocalServer& server, const std::string& playerId) {
    const std::string sql =
        fmt::format("SELECT count(*) AS known FROM players WHERE id = '{0}' AND NOT is_deleted", playerId);
    const std::vector<JSON> rows = server.control("query", {{"sql", sql}}).getJsonArray("rows");
    if (rows.empty() || rows.front().getValue("known", int64_t{0}) == 0) {
        return std::nullopt;
    }
    const JSON player = server.control("player", {{"playerId", playerId}}).getJSON("player");
    return describeBalances([&](std::string_view stat) { return player.getValue(stat, int64_t{0}); });
}

std::string balancesShown() {
    return describeBalances(
        [](std::string_view stat) { return PlayerData::getBalance(Common::parseEnum(stat, PlayerStat::unknown)); });
}

// Coins wagered, since the marks, on a game that is still to be played, while the player has none on the go.
int64_t wagersWithoutAGame(LocalServer& server, const std::string& playerId, const Marks& marks) {
    if (Game::isInProgress || Platform::preferences().hasKey(SavedGame::PREFERENCE)) {
        return 0;
    }
    const std::string sql =
        fmt::format("SELECT (SELECT coalesce(sum(m.wager), 0) FROM games g JOIN matches m ON m.id = g.match_id "
                    "WHERE g.id > {0} AND g.player_id = '{2}' AND g.finished_at IS NULL AND m.finished_at IS NULL) + "
                    "(SELECT coalesce(sum(wager), 0) FROM word_guess_games WHERE rowid > {1} AND player_id = '{2}' "
                    "AND finished_at IS NULL) AS held",
                    marks.game, marks.wordGuess, playerId);
    const std::vector<JSON> rows = server.control("query", {{"sql", sql}}).getJsonArray("rows");
    return rows.empty() ? 0 : rows.front().getValue("held", int64_t{0});
}

// After an answer that went missing, and whatever the player did next, the top bar shows what the server holds, and
// no coins are at stake in a game that can't be played.
void checkSettled(Visitor& visitor, const Errand& errand, const Trial& trial, const Marks& marks) {
    LocalServer& server = visitor.app.server();
    const std::string& playerId = PlayerData::playerId;
    // A player who has been signed out is shown no balances. A curtain that is down may be starting the game that the
    // server opened.
    const auto isSettled = [&] {
        return !APIManager::isBusy() && !Loading::isActive() && Main::unreportedResults().isEmpty() &&
               (playerId.empty() || balancesOnServer(server, playerId) == balancesShown());
    };
    // A prize that comes late is collected from its dialog, as the player would.
    bool didSettle = false;
    for (int visits = 0; visits < SETTLING_VISITS && !didSettle; ++visits) {
        visitor.goHome();
        didSettle = visitor.app.harness().stepUntil(isSettled, SETTLING_SECONDS);
    }
    if (!didSettle) {
        const std::optional<std::string> held = balancesOnServer(server, playerId);
        throw DriverError(fmt::format("{0}, {1}: the app shows {2}but the server {3}", errand.command, trial.name,
                                      balancesShown(), held ? "holds " + *held : "has no such player"));
    }
    if (playerId.empty()) {
        return;
    }
    if (const int64_t held = wagersWithoutAGame(server, playerId, marks); held > 0) {
        throw DriverError(
            fmt::format("{0}, {1}: {2} coins are wagered on no game to play", errand.command, trial.name, held));
    }
}

void runTrial(Visitor& visitor, FaultyHttp& http, const Errand& errand, const Trial& trial) {
    becomeFreshPlayer(visitor);
    const Marks marks = markTables(visitor.app.server());
    visitor.note(fmt::format("=== {0}, {1}", errand.command, trial.name));
    const ReplyFault fault{trial.kind, trial.kind == Kind::SLOW ? SLOW_SECONDS : 0,
                           static_cast<unsigned>(visitor.random())};
    const auto didStrike = std::make_shared<bool>(false);
    http.chooseFault = [=, command = std::string(errand.command)](const std::string& sent) {
        return sent == command && !std::exchange(*didStrike, true) ? fault : ReplyFault();
    };
    errand.run(visitor, [&] { return trial.isFailure && *didStrike; });
    Harness& harness = visitor.app.harness();
    if (!harness.stepUntil([&] { return *didStrike; }, 10)) {
        throw DriverError(fmt::format("the errand didn't send {0}, and ended at: {1}", errand.command,
                                      fmt::join(visitor.app.texts(), " | ")));
    }
    if (trial.isFailure && errand.failure == Errand::Failure::SHOWN) {
        visitor.rest();
        const auto isSettled = [&] { return http.wasSpoiledOneResent || (errand.isSettled && errand.isSettled()); };
        if (!harness.stepUntil([&] { return isFailureShown() || isSettled(); }, 3)) {
            throw DriverError(fmt::format("{0}, {1}: the player was told nothing", errand.command, trial.name));
        }
    } else if (trial.kind == Kind::DAMAGED) {
        // Much of what a reply brings is looked at only later.
        visitor.rest();
        Monkey monkey(visitor);
        for (int moves = 0; moves < MOVES_AFTER_DAMAGE; ++moves) {
            monkey.move();
        }
    }
    visitor.goHome();
    if (trial.isFailure) {
        checkSettled(visitor, errand, trial, marks);
    }
}

} // namespace

bool runFaults(const StressOptions& options) {
    Scenario app;
    Visitor visitor(app, options.seed);
    visitor.excusesComplaints = true;
    Stage::prepare(app, "test1", options.seed);
    app.signUp();
    Stage::launch(app, options.seed);
    FaultyHttp& http = FaultyHttp::install();

    const auto wanted = Common::split(options.only, ",");
    int trials = 0;
    bool didSurvive = true;
    for (const Errand& errand : Errand::all()) {
        if (!options.only.empty() && std::ranges::count(wanted, errand.command) == 0) {
            continue;
        }
        didSurvive &= Stage::watch(visitor, options, [&] {
            visitor.goHome();
            for (int round = 0; round < options.count; ++round) {
                for (const Trial& trial : round == 0 ? std::span<const Trial>(TRIALS) : DAMAGE_ALONE) {
                    runTrial(visitor, http, errand, trial);
                    ++trials;
                }
            }
        });
    }
    fmt::print("spoiled replies survived: {0}\n", trials);
    return didSurvive && trials > 0;
}

} // namespace brackwell
