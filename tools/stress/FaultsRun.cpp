// The run against a faulty server: each command's reply is spoiled in each way, for a fresh player every time.
#include "common/text/Text.h"
#include "shell/Main.h"
#include "shell/dev/DevPanel.h"
#include "stress/Errands.h"
#include "stress/FaultyHttp.h"
#include "stress/Monkey.h"
#include "stress/Stage.h"

#include <fmt/format.h>

#include <algorithm>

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

void runTrial(Visitor& visitor, FaultyHttp& http, const Errand& errand, const Trial& trial) {
    becomeFreshPlayer(visitor);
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
