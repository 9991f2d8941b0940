/*
 * Turns the command line into StressOptions and hands them to the run that the first word names.
 * Options come in pairs of name and value, laid over defaults as text and converted only once all
 * are read. The run's result becomes the exit status, and a DriverError that escapes it is printed
 * and counts as failure.
 */
#include "driver/Extensions.h"
#include "engine/core/Log.h"
#include "stress/Stage.h"

#include <fmt/core.h>

#include <map>

using namespace brackwell;

namespace {

constexpr const char* USAGE = R"(Usage: quillory-stress monkey|kills|faults [OPTION...]

Treats the whole app badly, against a server of its own. Ends with status 1 when the app doesn't come through.

  monkey    touches, types, pauses, resizes and cuts the network at random, and often finds its way back to the menu
  kills     kills the app while it finishes games and pays, and checks that nothing is lost or paid twice
  faults    spoils the reply to each command in six ways, and checks that the app says so and goes on

  --seed N            default: 1
  --count N           frames (20000), kills (20), or damaged replies to each command (1)
  --only WHAT         monkey: new|rich|tester|offline|stormy (default: by the seed)
                      kills: exact, for none by processor time; faults: COMMAND,COMMAND...
  --trail yes         print each move as it is made, among the lines of the app's log
  --screenshot FILE   where to picture the screen after a failure
)";

// The count stays text because it joins the other defaults, which the command line may overwrite
// before they are parsed.
struct Mode {
    bool (*run)(const StressOptions& options);
    const char* defaultCount;
};

const std::map<std::string, Mode> MODES{
    {"monkey", {runMonkey, "20000"}}, {"kills", {runKills, "20"}}, {"faults", {runFaults, "1"}}};

// Asking for help is a success; any other word that leads here is a mistake and ends with failure.
int printUsage(std::string_view unknownWord) {
    fmt::print("{0}", USAGE);
    return unknownWord == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // The count of arguments is tested first, as there may be no word to look up. "--help" is no
    // mode, so it ends here too.
    if (argc < 2 || !MODES.contains(argv[1])) {
        return printUsage(argc < 2 ? "" : argv[1]);
    }
    const Mode& mode = MODES.at(argv[1]);
    // The keys double as the list of known options, so a new option needs an entry here to be
    // accepted.
    std::map<std::string, std::string> given{
        {"--seed", "1"}, {"--count", mode.defaultCount}, {"--only", ""}, {"--trail", "no"}, {"--screenshot", ""}};
    for (int index = 2; index < argc; index += 2) {
        // An option without a value, such as a final "--seed", gives the usage text. When an
        // option is repeated, the last value wins.
        if (!given.contains(argv[index]) || index + 1 == argc) {
            return printUsage(argv[index]);
        }
        given[argv[index]] = argv[index + 1];
    }

    Log::setConsoleVerbose(false);
    try {
        // A negative seed wraps round: -1 becomes 4294967295 where unsigned has 32 bits. For the
        // trail, any word but "yes" means no.
        const StressOptions options{.seed = static_cast<unsigned>(parseInteger(given["--seed"])),
                                    .count = parseInteger(given["--count"]),
                                    .only = given["--only"],
                                    .printsTrail = given["--trail"] == "yes",
                                    .screenshotFile = given["--screenshot"]};
        return mode.run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const DriverError& failure) {
        fmt::print(stderr, "{0}\n", failure.what());
        return EXIT_FAILURE;
    }
}
