// The monkey's run: spells of random moves, each followed by the way home.
#include "engine/core/Time.h"
#include "engine/templates/Templates.h"
#include "online/player/PlayerData.h"
#include "stress/Errands.h"
#include "stress/FaultyHttp.h"
#include "stress/Monkey.h"
#include "stress/Stage.h"

#include <fmt/format.h>

#include <algorithm>

namespace brackwell {
namespace {

const Words STARTS{"new", "rich", "tester", "offline", "stormy"};
using enum ReplyFault::Kind;
// Repeats serve as weights: DAMAGED has four places in ten, so with a storm share of 0.4 it
// strikes about 16 % of the requests.
constexpr ReplyFault::Kind STORM_FAULTS[] = {SILENT,  REFUSED, REFUSED, DROPPED, DROPPED,
                                             CUT_OFF, DAMAGED, DAMAGED, DAMAGED, DAMAGED};
constexpr double STORM_SHARE = 0.4;
constexpr int MOST_MOVES_IN_A_SPELL = 150;

// The player, the samples and the offline option must be in place before Stage::launch starts the
// app. A "new" start signs nobody up, and an unknown name throws before anything is prepared.
void launch(Scenario& app, const std::string& start, unsigned seed) {
    if (std::ranges::count(STARTS, start) == 0) {
        throw DriverError("there is no start \"" + start + "\"");
    }
    Stage::prepare(app, start == "tester" ? "local" : "test1", seed);
    if (start != "new") {
        const std::string playerId =
            app.signUp("main", start == "offline" ? Dictionary() : Stage::richPlayer(start == "tester"));
        app.server().control("makeSamples", {{"playerId", playerId}});
    }
    app.options.isOffline = start == "offline";
    Stage::launch(app, seed);
}

// Some screens lie behind more touches than chance would ever make in a row.
void runPartOfAnErrand(Visitor& visitor) {
    const Errand& errand = visitor.anyOf(Errand::all());
    // An errand that deletes the account is skipped four times in five. The callback can break off
    // the errand, which is how only a part of it gets done.
    if (std::string_view(errand.steps).find("Delete Account") == std::string_view::npos || visitor.chance(0.2)) {
        errand.run(visitor, [&] { return visitor.chance(0.05); });
    }
}

void report(const Visitor& visitor, const FaultyHttp& http) {
    // Only names that end in " Dialog" can be listed as missed; other templates are dropped even
    // if they were never reached.
    Words missed = Templates::names();
    std::erase_if(missed,
                  [&](const auto& name) { return !name.ends_with(" Dialog") || visitor.screens.contains(name); });
    fmt::print("frames: {0}\nmoves: {1}\nreached: {2}\nmissed: {3}\ncommands: {4}\n", Time::frameCount(),
               visitor.trail.size(), fmt::join(visitor.screens, ", "), fmt::join(missed, ", "),
               fmt::join(http.commands, ", "));
}

} // namespace

bool runMonkey(const StressOptions& options) {
    // Consecutive seeds go through the starts in turn: seed 7 gives 7 % 5 = 2, "tester".
    const std::string start = options.only.empty() ? STARTS[options.seed % STARTS.size()] : options.only;
    Scenario app;
    Visitor visitor(app, options.seed);
    launch(app, start, options.seed);

    // Installed after the launch, so requests sent before this point don't pass through it.
    FaultyHttp& http = FaultyHttp::install();
    visitor.excusesComplaints = start == "stormy";
    bool isStormy = start == "stormy";
    // Holds isStormy by reference, so the loop below can calm the network for replies still to be
    // chosen.
    http.chooseFault = [&](const std::string&) {
        if (isStormy && visitor.chance(STORM_SHARE)) {
            return ReplyFault{.kind = visitor.anyOf(STORM_FAULTS), .seed = static_cast<unsigned>(visitor.random())};
        }
        // Without this, no touch would ever fall between a request and its reply.
        return ReplyFault{.kind = SLOW, .seconds = visitor.chance(0.5) ? 0 : visitor.draw(20) / 10.0};
    };
    const bool didSurvive = Stage::watch(visitor, options, [&] {
        Monkey monkey(visitor);
        while (Time::frameCount() < options.count) {
            // A draw of 0 still makes one move. The frame count is tested before each, as a single
            // move can take many frames.
            for (int moves = visitor.draw(MOST_MOVES_IN_A_SPELL); moves >= 0 && Time::frameCount() < options.count;
                 --moves) {
                monkey.move();
            }
            // The way home gets delays but no spoiled replies.
            isStormy = false;
            visitor.goHome();
            isStormy = start == "stormy";
            if (Time::frameCount() >= options.count) {
                break;
            }
            // An offline run that isn't cut off again here can still go on to an errand, in 0.3 *
            // 0.6 = 18 % of its spells.
            if (start == "offline" && visitor.chance(0.7)) {
                visitor.attempt("network off");
                visitor.refresh();
            } else if (visitor.chance(0.6)) {
                runPartOfAnErrand(visitor);
            }
        }
    });
    report(visitor, http);
    return didSurvive;
}

} // namespace brackwell
