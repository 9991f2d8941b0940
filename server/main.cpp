// The program quillory-server. Its README describes the options.
#include "Api.h"
#include "common/json/NumberSyntax.h"
#include "net/HttpsServer.h"
#include "rules/Badges.h"
#include "rules/Players.h"
#include "storage/Files.h"
#include "testing/TestControl.h"

#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

using namespace brackwell;
using namespace brackwell::server;

namespace {

constexpr const char* USAGE = R"(usage: quillory-server --data DIR [--port N] [--test] [--while-locked FILE]
       quillory-server --data DIR --grant-tester PLAYER_ID|next
)";

// An empty text means that the option was not given, and port 0 asks for any free port.
struct Options {
    std::string dataFolder;
    int port = 0;
    bool isTest = false;
    std::string whileLocked;
    std::string testerId;
    bool wantsHelp = false;
};

// Returns nothing for a command line that makes no sense, which the caller answers with the usage
// on the error stream and a failing exit code.
std::optional<Options> readOptions(int count, char** words) {
    // The empty last entry marks the end of the table for `getopt_long`.
    const option known[] = {{"data", required_argument, nullptr, 'd'},
                            {"port", required_argument, nullptr, 'p'},
                            {"test", no_argument, nullptr, 't'},
                            {"while-locked", required_argument, nullptr, 'w'},
                            {"grant-tester", required_argument, nullptr, 'g'},
                            {"help", no_argument, nullptr, 'h'},
                            {}};
    Options options;
    for (int letter; (letter = getopt_long(count, words, "", known, nullptr)) != -1;) {
        switch (letter) {
        case 'd': options.dataFolder = optarg; break;
        // Text that is not a number becomes -1, which the range check below turns down, so a
        // typing mistake is not taken for port 0.
        case 'p': options.port = NumberSyntax::parseInt(optarg).value_or(-1); break;
        case 't': options.isTest = true; break;
        case 'w': options.whileLocked = optarg; break;
        case 'g': options.testerId = optarg; break;
        // Help returns at once, so it works without the data folder that is otherwise required.
        case 'h': return Options{.wantsHelp = true};
        default: return std::nullopt;
        }
    }
    // After the loop `optind` points at the first word that is not an option, so any leftover word
    // makes the command line unsound.
    const bool isSound =
        optind == count && !options.dataFolder.empty() && options.port >= 0 && options.port <= UINT16_MAX;
    return isSound ? std::optional(options) : std::nullopt;
}

// A device whose player is unknown here is handed a new one, so that is the one to promise the badge to.
void grantTester(const Context& context, const std::string& playerId) {
    if (Players::exists(context, playerId)) {
        Badges::give(context, playerId, Badge::BETA_TESTER);
    } else {
        Badges::promiseToNextPlayer(context, Badge::BETA_TESTER);
    }
}

// The server stops when any such job ends.
void stopAfter(std::function<void()> job) {
    // The thread is detached, and the jobs refer to local variables of `serve`. Those stay alive
    // because `serve` never returns: it ends the process.
    std::thread([job = std::move(job)] {
        // An exception that left the thread would terminate the process on the spot, without the
        // orderly stop below.
        try {
            job();
        } catch (const std::exception& failure) {
            std::cerr << "quillory-server: " << failure.what() << '\n';
        }
        // The signal goes to the whole process, where `sigwait` in the main thread receives it
        // like a stop from outside.
        kill(getpid(), SIGTERM);
    }).detach();
}

// Threads that start later inherit the mask, which leaves these signals to `sigwait`.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection or pipe that the other side has closed then fails with an error
    // instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    return signals;
}

[[noreturn]] void serve(const Options& options, Database& db, Setup& setup) {
    Files::lockForGood(options.dataFolder + "/lock");
    // This comes before any thread is started here. A thread without the mask could receive a stop
    // signal and end the process in the middle of a command.
    const sigset_t stopSignals = blockStopSignals();
    const Credentials credentials = Credentials::loadOrMake(options.dataFolder);
    Api api(db, setup, credentials.salt);
    TestControl control(api, db, setup);
    // Guards the API, the database and the set-up, which requests, the status document and test
    // commands share from different threads.
    std::mutex oneAtATime;

    HttpsServer https(
        credentials, options.port,
        [&](const std::string& body, const std::string& hash) {
            const std::scoped_lock lock(oneAtATime);
            // In test mode each request passes through the test control first; otherwise it goes
            // straight to the API.
            return options.isTest ? control.intercept(body, hash) : HttpReply{api.handle(body, hash)};
        },
        [&](const std::string& ownDomain) {
            const std::scoped_lock lock(oneAtATime);
            return api.statusDocument(ownDomain);
        });
    const std::string portFile = options.dataFolder + "/port";
    // The port is already bound here, so whoever reads this file or the line on standard output
    // can connect at once. Asking the server for the number matters when port 0 was wanted.
    Files::writePrivate(portFile, std::to_string(https.port()));
    std::cout << JSON::createJsonString(Dictionary{{"port", https.port()}}) << '\n' << std::flush;

    stopAfter([&] { https.serve(); });
    if (!options.whileLocked.empty()) {
        // This job ends once the call returns or throws, and the server stops with it.
        stopAfter([&] { Files::lockForGood(options.whileLocked); });
    }
    if (options.isTest) {
        stopAfter([&] {
            // One JSON command per line, answered by one line that is flushed so that a reader on
            // a pipe does not wait. The end of the input ends the job and so stops the server.
            for (std::string line; std::getline(std::cin, line);) {
                const std::scoped_lock lock(oneAtATime);
                std::cout << JSON::createJsonString(control.handle(JSON(line, false))) << '\n' << std::flush;
            }
        });
    }

    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Between two commands everything is on disk, so there is no need to wait for idle connections to close.
    oneAtATime.lock();
    // The lock taken just before is kept: a command in progress has finished, and no other can
    // begin. `_Exit` then skips the destructors, which would pull the objects from under the
    // detached threads.
    unlink(portFile.c_str());
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int count, char** words) try {
    const std::optional<Options> options = readOptions(count, words);
    if (!options || options->wantsHelp) {
        (options ? std::cout : std::cerr) << USAGE;
        return options ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // Must come before any file is made. It takes all rights from group and others, so a file that
    // is created with mode 0666 ends up as 0600.
    umask(S_IRWXG | S_IRWXO);
    Files::makePrivateFolder(options->dataFolder);
    Setup setup = Setup::load(options->dataFolder);
    if (options->isTest) {
        setup.hashCost = Secrets::HashCost::CHEAP_FOR_TESTS;
    }
    Database db(options->dataFolder + "/server.db", !options->isTest);
    if (options->testerId.empty()) {
        // Does not return, so what follows runs only when a tester is to be granted the badge.
        serve(*options, db, setup);
    }
    grantTester({db, setup}, options->testerId);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "quillory-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
