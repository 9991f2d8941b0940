// The run of kills. One player lives many lives, each in a child process: it clears up after the last, checks the
// books and the replays, and is killed while it finishes a game or pays, or while a reward flies in a game that
// goes on from life to life. What it began is written in a ledger, which outlives it.
#include "bot/Bot.h"
#include "bot/GameRecord.h"
#include "common/encoding/PackedText.h"
#include "game/Game.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/TestStore.h"
#include "stress/Errands.h"
#include "stress/Fuse.h"
#include "stress/Stage.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace brackwell {
namespace {

constexpr int START_COINS = 1'000'000;

struct Episode {
    // Its line in the ledger, once the opening is done.
    const char* entry;
    const char* opening;
    const char* ending;
    // About how long the ending is, in each of the fuse's units.
    int lengths[3];
};

constexpr Episode EPISODES[] = {
    {"game", "start timed ending; bot plain 1", "skip 400; wait 1; text:Continue", {30, 300, 600}},
    {"game",
     "start word_count giving-up; bot plain 1; node:Menu Button; text:Abandon Game",
     "text:Yes; text:Continue",
     {30, 300, 600}},
    {"game",
     "node:Play Button; node:Word Count; node:Random Opponent; node:Menu Button; text:Abandon Game",
     "text:Yes; text:Continue",
     {30, 300, 600}},
    {"guess", "text:Word Guess; node:Start Button", "guess QUILT", {30, 300, 600}},
    {"", "node:Coin Box; text:Buy $1.99", "text:Pay; node:Collect Grant", {14, 120, 250}},
    {"", "node:Coin Box; text:Buy $0.99", "text:Pay; node:Collect Grant", {14, 120, 250}},
};
constexpr int RECOVERY_LENGTHS[] = {12, 200, 800};
// Of the lives free to begin something. A saga then takes about ten more.
constexpr double SAGA_CHANCE = 0.15;
// Frames in which a reward is on its way, of which the fuse of a saga burns one each.
constexpr int FLIGHT_FRAMES = 600;

class Ledger {
public:
    explicit Ledger(const Scenario& app) : folder(app.dataFolder()) {}

    void add(const std::string& line) const { std::ofstream(folder + "/ledger", std::ios::app) << line << '\n'; }

    // A payment has been made once the store holds its receipt.
    void addReceipts() const {
        std::error_code noFolder;
        for (const auto& file : std::filesystem::directory_iterator(folder + "/" + TestStore::FOLDER_NAME, noFolder)) {
            const std::string line = "receipt " + file.path().filename().string();
            if (file.file_size() > 0 && count(line) == 0) {
                add(line);
            }
        }
    }

    int count(const std::string& start) const {
        std::ifstream file(folder + "/ledger");
        int found = 0;
        for (std::string line; std::getline(file, line);) {
            found += line.starts_with(start) ? 1 : 0;
        }
        return found;
    }

private:
    std::string folder;
};

class ReceiptWatcher : public Component {
public:
    const Ledger* ledger = nullptr;

private:
    void update() override { ledger->addReceipts(); }
};

// Kills the app in a frame in which a reward is on its way: where it is, or once it has gone to the background,
// where no frame runs to land the reward.
class FlightFuse : public Component {
public:
    int framesLeft = 0;
    bool goesToTheBackground = false;

private:
    void update() override {
        const Game* game = Game::instance.get();
        if (!game || game->isReplay || game->isGameOver || !game->isRewardInFlight() || --framesLeft > 0) {
            return;
        }
        if (goesToTheBackground) {
            // What the engine does when the app is sent away.
            Scene::notifyPause(true);
            Platform::preferences().save();
        }
        Fuse::blow();
    }
};

// A saga: a word-count game that is begun in one life and continued in each next, until it ends.
bool isSagaUnderWay(const Ledger& ledger) {
    return ledger.count("saga begun") > ledger.count("saga ended");
}

void checkBooks(Scenario& app, const Ledger& ledger) {
    const JSON books = app.server()
                           .control("query", {{"sql", R"(SELECT
        (SELECT count(*) FROM players) AS players,
        (SELECT count(*) FROM games WHERE finished_at) AS games,
        (SELECT count(*) FROM word_guess_games WHERE finished_at) AS guesses,
        (SELECT count(*) FROM purchases) AS purchases,
        (SELECT amount FROM balances WHERE stat = 'coins') AS coins,
        CAST((SELECT total(coins) FROM purchases) + (SELECT total(coins_won) FROM games) - (SELECT total(wager) FROM matches)
            + (SELECT total(prize - wager) FROM word_guess_games) AS INTEGER) AS gains)"}})
                           .getJsonArray("rows")
                           .at(0);
    const auto expect = [&](const char* what, std::int64_t wanted) {
        if (const std::int64_t found = books.getValue(what, std::int64_t{-1}); found != wanted) {
            throw DriverError(fmt::format("the server has {0} {1}, and not {2}", found, what, wanted));
        }
    };
    expect("players", 1);
    expect("games", ledger.count("game"));
    expect("guesses", ledger.count("guess"));
    expect("purchases", ledger.count("receipt"));
    expect("coins", START_COINS + books.getValue("gains", std::int64_t{0}));
    expect("coins", PlayerData::getBalance(PlayerStat::coins));
}

void lightFuse(Visitor& visitor, const StressOptions& options, const int (&lengths)[3]) {
    // A kill by processor time can't be repeated.
    const int unit = visitor.anyOf(options.only == "exact" ? std::vector{0, 0, 1} : std::vector{0, 0, 1, 2});
    Fuse::light(static_cast<Fuse::Unit>(unit), 1 + visitor.draw(lengths[unit]));
}

void runSteps(Visitor& visitor, const char* steps) {
    if (!Errand{.steps = steps}.run(visitor, [] { return false; })) {
        throw DriverError(fmt::format("\"{0}\" ended at: {1}", steps, fmt::join(visitor.app.texts(), " | ")));
    }
    visitor.rest();
}

// Each finished word-count game, once: its replay must give its score.
void checkReplays(Visitor& visitor, const Ledger& ledger) {
    Scenario& app = visitor.app;
    const std::vector<JSON> games =
        app.server()
            .control("query", {{"sql", "SELECT id, score, replay_zip FROM games WHERE finished_at AND NOT timed_out "
                                       "AND game_type = 0 AND replay_zip != '' ORDER BY id"}})
            .getJsonArray("rows");
    for (const JSON& game : games) {
        const std::string entry = fmt::format("replay {0} ", game.getValue("id", 0));
        if (ledger.count(entry) > 0) {
            continue;
        }
        const std::optional<std::string> replay = PackedText::unpack(game.getValue("replay_zip", ""));
        if (!replay) {
            throw DriverError(fmt::format("the {0}doesn't open", entry));
        }
        visitor.note("watch " + entry);
        GameRecord::watch(app, JSON(*replay));
        const int replayed = Game::instance->score;
        visitor.goHome();
        if (const int scored = game.getValue("score", 0); replayed != scored) {
            throw DriverError(fmt::format("the {0}gives {1}, and the game scored {2}", entry, replayed, scored));
        }
        ledger.add(entry + "watched");
    }
}

// Plays the saga's game on to its end, unless the fuse that it lights blows first.
void goOnWithSaga(Visitor& visitor, const Ledger& ledger, bool isLast) {
    visitor.rest();
    if (Screen::name() == "Game" && !Game::instance->isGameOver) {
        Node& fuse = Scene::root().createChild("Flight Fuse");
        if (!isLast) {
            auto& flightFuse = fuse.addComponent<FlightFuse>();
            flightFuse.framesLeft = 1 + visitor.draw(FLIGHT_FRAMES);
            flightFuse.goesToTheBackground = visitor.chance(0.5);
            visitor.note(fmt::format("to be killed {0} after {1} frames of flight",
                                     flightFuse.goesToTheBackground ? "in the background" : "at once",
                                     flightFuse.framesLeft));
            ledger.add("flight fuse lit");
        }
        visitor.note("play the saga on");
        Bot(visitor.app, Bot::Style::PLAIN, visitor.random()).play();
        if (!isLast) {
            ledger.add("flight fuse out");
        }
        fuse.destroy();
    }
    ledger.add("saga ended");
}

void beginSaga(Visitor& visitor, const Ledger& ledger) {
    runSteps(visitor, fmt::format("start word_count 'saga {0}'", ledger.count("saga begun")).c_str());
    ledger.add("game");
    ledger.add("saga begun");
    goOnWithSaga(visitor, ledger, false);
}

// The last life only clears up.
void live(Visitor& visitor, const StressOptions& options, const Ledger& ledger, int number, bool isLast) {
    Scenario& app = visitor.app;
    if (number == 0) {
        app.signUp("main", {{"balances", Dictionary{{"coins", START_COINS}}}});
    }
    Fuse::prepare();
    Stage::launch(app, visitor.random());
    Scene::root().createChild("Receipts").addComponent<ReceiptWatcher>().ledger = &ledger;
    const bool hadSaga = isSagaUnderWay(ledger);
    if (hadSaga) {
        goOnWithSaga(visitor, ledger, isLast);
    }
    const bool diesEarly = number > 0 && !isLast && !hadSaga && visitor.chance(0.15);
    if (diesEarly) {
        lightFuse(visitor, options, RECOVERY_LENGTHS);
    }
    visitor.goHome();
    app.wait(0.5);
    visitor.goHome();
    checkBooks(app, ledger);
    checkReplays(visitor, ledger);
    if (!diesEarly && !isLast && visitor.chance(SAGA_CHANCE)) {
        beginSaga(visitor, ledger);
    } else if (!diesEarly && !isLast) {
        const Episode& episode = visitor.anyOf(EPISODES);
        runSteps(visitor, episode.opening);
        ledger.add(episode.entry);
        lightFuse(visitor, options, episode.lengths);
        runSteps(visitor, episode.ending);
        visitor.goHome();
    }
    ledger.add(isLast ? "" : "outlived");
}

} // namespace

bool runKills(const StressOptions& options) {
    Scenario app;
    Stage::prepare(app, "local", options.seed);
    const Ledger ledger(app);
    std::mt19937 seeds(options.seed);
    int lives = 0;
    // A life that outlasts its fuse is killed too, but doesn't count.
    for (bool isLast = false; !isLast; ++lives) {
        isLast = lives - ledger.count("outlived") >= options.count;
        const auto seed = static_cast<unsigned>(seeds());
        const pid_t child = fork();
        if (child == 0) {
            Visitor visitor(app, seed);
            if (Stage::watch(visitor, options, [&] { live(visitor, options, ledger, lives, isLast); })) {
                Fuse::blow();
            }
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fmt::print(stderr, "Life {0} went wrong.\n", lives);
            return false;
        }
        ledger.addReceipts();
    }
    fmt::print("kills: {0}\nof them in flight: {1}\nlives: {2}\ngames: {3}\nsagas: {4}\nreplays watched: {5}\n"
               "word guesses: {6}\npurchases: {7}\n",
               options.count, ledger.count("flight fuse lit") - ledger.count("flight fuse out"), lives,
               ledger.count("game"), ledger.count("saga begun"), ledger.count("replay "), ledger.count("guess"),
               ledger.count("receipt"));
    return true;
}

} // namespace brackwell
