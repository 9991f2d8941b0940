/*
 * Plays numbered games one after another in a single offline app, and prints a summary of each.
 * The number of a game decides its type, its style and its seeds, so a single game can be repeated
 * by giving its number as --first. Where the game says that its replay should be saved, the replay
 * is run and the two final positions are compared. A fault travels as an exception through
 * playGames(), which may take a screenshot, to main(), which prints it and returns a failure
 * status.
 */
#include "bot/Bot.h"
#include "bot/GameRecord.h"
#include "common/random/Random.h"
#include "driver/Extensions.h"
#include "driver/Scenario.h"
#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameTypeUI.h"
#include "online/scores/GameScore.h"

#include <fmt/format.h>

#include <map>

using namespace brackwell;

namespace {

constexpr const char* USAGE = R"(Usage: quillory-bot [OPTION...]

Plays whole games offline by touches, and reports on each. Every word-count game is then replayed with other
unseeded draws, and must end in the same position. Stops with status 1 at the first fault, warning or error.

  --games N                           how many (default: 6)
  --first N                           the number of the first, which decides its seed (default: 0)
  --type word_count|timed|race        default: each in turn
  --style plain|careful               default: each in turn
  --screenshot FILE                   where to picture the screen after a fault
)";

const Words TYPES{"word_count", "timed", "race"};
const Words STYLES{"plain", "careful"};

using Options = std::map<std::string, std::string>;

using Thresholds = std::map<const CollectionMeter*, int>;

// Must be taken before the first move, as printMeterUses() works from the difference. The keys are
// the meters of the running game, so the result is of use only while that game exists.
Thresholds meterThresholds() {
    Thresholds thresholds;
    for (const CollectionMeter* meter : Game::instance->ui->collectionMeters) {
        thresholds[meter] = meter->amountToArm;
    }
    return thresholds;
}

// Each use of a meter has raised its threshold by one step.
void printMeterUses(const Thresholds& atStart) {
    Words uses;
    for (const CollectionMeter* meter : Game::instance->ui->collectionMeters) {
        // A meter that began at 10, rises by 5 and now stands at 20 was used (20 - 10) / 5 = 2
        // times. The lower bound of 1 avoids a division by zero for a meter that has no step.
        const int count = (meter->amountToArm - atStart.at(meter)) / std::max(meter->progressiveAmountToArm, 1);
        uses.push_back(fmt::format("{0} {1}", enumName(meter->specialMode), count));
    }
    fmt::print("  meters fired: {0}\n", fmt::join(uses, ", "));
}

// Position and replay are both read before bot.leave(), since the game they come from is then
// given up. On return the replay's game is on the screen, and the caller has to leave it.
void checkReplay(Scenario& app, Bot& bot, int number) {
    const Words played = GameRecord::position();
    const JSON replay = GameRecord::replay();
    bot.leave();
    // The complement differs from the seed that playGame() set for the same number. A game that
    // depended on these draws, and not on its own seed, can thus show up as a different position.
    Common::seedRandom(~static_cast<std::uint64_t>(number));
    GameRecord::watch(app, replay);
    if (const Words replayed = GameRecord::position(); replayed != played) {
        throw DriverError(fmt::format("the game ended at\n{0}\nand its replay at\n{1}", fmt::join(played, "\n"),
                                      fmt::join(replayed, "\n")));
    }
}

void playGame(Scenario& app, const Options& options, int number) {
    // An option that was given wins; otherwise the number goes round the choices. Game 4 is timed
    // (4 % 3 = 1) and plain (4 % 2 = 0), and six games in a row cover each pair of type and style
    // once.
    const auto chosen = [&](const std::string& option, const Words& choices, std::size_t turn) {
        return options.at(option).empty() ? choices[turn % choices.size()] : options.at(option);
    };
    const std::string type = chosen("--type", TYPES, number);
    const std::string style = chosen("--style", STYLES, number);
    fmt::print("game {0}: {1}, {2}: ", number, type, style);
    // The line has no end yet, so it is flushed to show which game is under way while it is
    // played.
    std::fflush(stdout);

    Common::seedRandom(number);
    app.run({"start", type, fmt::format("bot {0}", number)});
    app.settle();
    const Thresholds thresholds = meterThresholds();
    Bot bot(app, Bot::styleNamed(style), number);
    bot.play();
    const Bot::Tally& tally = bot.tally;
    fmt::print("{0} after {1} swaps, {2} words, {3} trashes, {4} wilds, {5} benefits\n",
               Game::instance->newScore->scoreDisplay(), tally.swaps, tally.words, tally.trashes, tally.wilds,
               tally.benefits);
    // Comes before checkReplay(), which leaves the game whose meters are counted.
    printMeterUses(thresholds);
    if (Game::instance->shouldSaveReplay()) {
        checkReplay(app, bot, number);
    }
    // Leaves whichever game is on the screen now, the one played or its replay, so that the next
    // can start from the menu.
    bot.leave();
    if (const Words warnings = app.unexpectedWarnings(); !warnings.empty()) {
        throw DriverError(fmt::format("logged: {0}", fmt::join(warnings, "\n")));
    }
}

void playGames(Options& options) {
    Log::setConsoleVerbose(false);
    Scenario app;
    app.launchOffline();
    try {
        const int first = parseInteger(options["--first"]);
        const int games = parseInteger(options["--games"]);
        app.settle();
        for (int played = 0; played < games; ++played) {
            playGame(app, options, first + played);
        }
    } catch (const DriverError&) {
        // The app is declared outside the try block, so it still shows the scene of the fault
        // here. Rethrowing then ends the run.
        if (!options["--screenshot"].empty()) {
            app.screenshot(options["--screenshot"]);
        }
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    // These defaults are also the list of known options: a name that is not a key here brings up
    // the usage text.
    Options options{{"--games", "6"}, {"--first", "0"}, {"--type", ""}, {"--style", ""}, {"--screenshot", ""}};
    for (int index = 1; index < argc; index += 2) {
        // Options come in pairs of name and value, so a name at the very end has no value and is
        // refused. --help is not a key and lands here too, but counts as success.
        if (!options.contains(argv[index]) || index + 1 == argc) {
            fmt::print("{0}", USAGE);
            return std::string_view(argv[index]) == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        options[argv[index]] = argv[index + 1];
    }

    try {
        playGames(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}\n", failure.what());
        return EXIT_FAILURE;
    }
}
