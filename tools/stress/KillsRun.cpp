// The run of kills. One player lives many lives, each in a child process: it clears up after the last, checks the
// books, and is killed while it finishes a game or pays. What it began is written in a ledger, which outlives it.
#include "online/player/PlayerData.h"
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

// The last life only clears up.
void live(Visitor& visitor, const StressOptions& options, const Ledger& ledger, int number, bool isLast) {
    Scenario& app = visitor.app;
    if (number == 0) {
        app.signUp("main", {{"balances", Dictionary{{"coins", START_COINS}}}});
    }
    Fuse::prepare();
    Stage::launch(app, visitor.random());
    Scene::root().createChild("Receipts").addComponent<ReceiptWatcher>().ledger = &ledger;
    const bool diesEarly = number > 0 && !isLast && visitor.chance(0.15);
    if (diesEarly) {
        lightFuse(visitor, options, RECOVERY_LENGTHS);
    }
    visitor.goHome();
    app.wait(0.5);
    visitor.goHome();
    checkBooks(app, ledger);
    if (!diesEarly && !isLast) {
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
    fmt::print("kills: {0}\nlives: {1}\ngames: {2}\nword guesses: {3}\npurchases: {4}\n", options.count, lives,
               ledger.count("game"), ledger.count("guess"), ledger.count("receipt"));
    return true;
}

} // namespace brackwell
