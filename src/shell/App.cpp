/*
 * Turns command-line arguments into PlatformOptions, runs a program's body with them, and turns
 * exceptions into messages and exit codes. runProgram answers a request for help first. Otherwise
 * it sets up the heap and starts loading the templates in the background, and only then parses the
 * options and calls the body. It waits for the loading to end before it returns, whether the body
 * succeeded or failed.
 */
#include "shell/App.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "platform/Heap.h"
#include "platform/Platform.h"

#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <stdexcept>

namespace brackwell::App {
namespace {

constexpr int MAX_SCREEN_SIDE = 8192;
constexpr int MAX_DPI = 2000;
constexpr int MAX_PORT = 65535;
constexpr int EXIT_USAGE = 2;

constexpr const char* OPTIONS_HELP = R"(Options:
  --data DIR               preferences, settings and cache (default: the user's data folder)
  --size WxH               the screen's size in pixels
  --dpi N                  its dots per inch (default: a phone's or a tablet's, by its shape)
  --offline                a device without a network: every request fails
  --env local|test1|prod   the server environment
  --server HOST:PORT       where the server is
  --ca FILE                one more trusted certificate
  --help                   this text

Secrets (request_salt, developer_password) are read from settings.conf in the data folder.
)";

// 0 for anything but a whole number from 1 to `limit`.
int positiveNumber(std::string_view text, int limit) {
    // Text that isn't a number becomes 0 and fails the test below, so "abc", "0", "-5" and a
    // number over the limit all give 0.
    const int number = Strings::toNumber<int>(text).value_or(0);
    return number > 0 && number <= limit ? number : 0;
}

// False when the value won't do.
bool applyOption(PlatformOptions& options, const std::string& name, const std::string& value) {
    if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--size") {
        const std::size_t cross = value.find('x');
        // "1080x1920" splits into 1080 and 1920. Without an x, cross is npos and cross + 1 wraps
        // round to 0, so both calls read the whole text without throwing, and the test of cross
        // below refuses it.
        options.width = positiveNumber(value.substr(0, cross), MAX_SCREEN_SIDE);
        options.height = positiveNumber(value.substr(cross + 1), MAX_SCREEN_SIDE);
        return cross != std::string::npos && options.width > 0 && options.height > 0;
    } else if (name == "--dpi") {
        options.dpi = static_cast<float>(positiveNumber(value, MAX_DPI));
        return options.dpi > 0;
    } else if (name == "--env") {
        options.environment = value;
        return value == "local" || value == "test1" || value == "prod";
    } else if (name == "--server") {
        const std::size_t colon = value.rfind(':');
        options.server = value;
        // The last colon splits off the port, so a host may hold colons of its own. It can't be
        // the first character: ":8080" names no host and is refused.
        return colon != std::string::npos && colon > 0 && positiveNumber(value.substr(colon + 1), MAX_PORT) > 0;
    } else if (name == "--ca") {
        options.extraCertificateFile = value;
    } else {
        throw std::invalid_argument("Unknown option " + name);
    }
    // Decides for --data and --ca, which take any text but an empty one. Whether the path exists
    // isn't checked here.
    return !value.empty();
}

} // namespace

PlatformOptions parseOptions(const std::vector<std::string>& arguments) {
    PlatformOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        // The one option without a value, so it must be dealt with before the next argument is
        // taken as one.
        if (name == "--offline") {
            options.isOffline = true;
            continue;
        }
        // Takes the next argument as it is, even if it looks like an option. A name at the very
        // end gets an empty value, which applyOption refuses for every option it knows.
        const std::string value = ++index < arguments.size() ? arguments[index] : "";
        if (!applyOption(options, name, value)) {
            throw std::invalid_argument(fmt::format("\"{0}\" is no value for {1}", value, name));
        }
    }
    return options;
}

namespace {

// Gives what `body` returns, or reports its failure.
int runReporting(const std::vector<std::string>& arguments, const std::function<int(const PlatformOptions&)>& body) {
    try {
        // An invalid_argument must be caught ahead of std::exception, its base, to end with
        // EXIT_USAGE. That goes for one thrown by the body as well as by the parsing.
        return body(parseOptions(arguments));
    } catch (const std::invalid_argument& mistake) {
        fmt::print(stderr, "{0}. See --help.\n", mistake.what());
        return EXIT_USAGE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}\n", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int runProgram(int argc, char** argv, const std::string& introduction,
               const std::function<int(const PlatformOptions&)>& body) {
    // Skips argv[0], so argc must be at least 1.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for anywhere among the arguments and before they are parsed, so a wrong option beside
    // it doesn't get in the way.
    if (std::ranges::count(arguments, "--help") > 0) {
        fmt::print("{0}\n{1}", introduction, OPTIONS_HELP);
        return EXIT_SUCCESS;
    }
    Heap::shareOneHeap();
    // Parsed while the program opens its window.
    const std::future<void> parsing = Templates::preload();
    const int status = runReporting(arguments, body);
    // A program that fails before it needs them must not end while they are still read: the statics that the reading
    // uses go with it.
    parsing.wait();
    return status;
}

void start() {
    // An empty result is taken to mean that the resources are missing. When called from the body
    // of runProgram, the exception ends as a message and EXIT_FAILURE.
    if (!Templates::instantiate("Main", Scene::root())) {
        throw std::runtime_error("The game's resources are missing from " + Platform::resourceFolder());
    }
}

} // namespace brackwell::App
