/*
 * Plays the app through touches and driver commands, noting each deed in a trail before it is
 * done. The way home is a loop: goHome waits for rest, checks the log, and either stops at the
 * menu or lets stepTowardsHome choose one more move from the controls then on screen. Choices come
 * from the one seeded generator, so an added or dropped draw changes all that follow.
 */
#include "stress/Visitor.h"

#include "bot/BoardTactics.h"
#include "bot/Pupil.h"
#include "driver/ShellWords.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Game.h"
#include "shell/Main.h"

#include <fmt/format.h>

#include <algorithm>

namespace brackwell {
namespace {

// Rest needs more than this many calm checks in a row, so the fourth ends the wait.
constexpr int CALM_FRAMES = 3;
// A lesson can't be given up, and takes many steps.
constexpr int MAX_STEPS_HOME = 200;
// Counted over a whole journey home, not in a row.
constexpr int MAX_RESTLESS_STEPS = 4;

// What the app rightly logs about a player's own doings.
const Words EXPECTED_COMPLAINTS{"Not connected to the internet", "Purchase cancelled", "PAYMENT_DECLINED",
                                "This is a test ", "Didn't find SoundData named typed"};

// Parts of controls' names, the most promising first.
const Words WAYS_OUT{"/Abandon",     "Close Button/", "/Cancel",           "/Continue",         "Collect Grant/",
                     "/No",          "/OK",           "/Got It",           "Touch To Continue", "Return Button/",
                     "Menu Button/", "/Retry",        "/Create New Player"};

} // namespace

// The hook holds this object's address, hence the removal in the destructor and the ban on copies.
// The app is kept by reference and must outlive the visitor.
Visitor::Visitor(Scenario& app, unsigned seed)
    : app(app), random(seed), logHook(Log::addHook([this](LogType type, const std::string& message) {
          if (type == LogType::EXCEPTION || type == LogType::ASSERT) {
              exceptions.push_back(message);
          }
      })) {
    for (const std::string& text : EXPECTED_COMPLAINTS) {
        app.allowWarning(text);
    }
}

Visitor::~Visitor() {
    Log::removeHook(logHook);
}

bool Visitor::rest(double limitSeconds) {
    int calmFrames = 0;
    return app.harness().stepUntil(
        [&] {
            // A single busy check starts the count again: calm, calm, busy, then four calm ones
            // end the wait at the seventh.
            calmFrames = Screen::busyWith() ? 0 : calmFrames + 1;
            return calmFrames > CALM_FRAMES;
        },
        limitSeconds);
}

bool Visitor::attempt(const std::string& commandLine) {
    note(commandLine);
    // A reply without "ok" counts as a failure.
    return JSON(app.answer(splitShellWords(commandLine))).getValue("ok", false);
}

void Visitor::tap(const Touchable& control) {
    note("tap " + control.name);
    app.harness().tap(control.position);
}

void Visitor::refresh() {
    note("stay away until the app refreshes");
    app.pause();
    // The clock moves between pause and resume, one second past the threshold, so the app finds on
    // its return that it was away long enough.
    app.harness().platform.clock.advance(Main::PAUSE_REFRESH_SECONDS + 1);
    app.resume();
}

void Visitor::swapBooks() {
    if (!Game::instance || Screen::busyWith()) {
        return;
    }
    if (const auto swaps = BoardTactics::findSwaps(*Game::instance->grid); !swaps.empty()) {
        const BoardTactics::Swap swap = anyOf(swaps);
        attempt(fmt::format("drag {0} {1}", BoardTactics::targetOf(swap.from), BoardTactics::targetOf(swap.to)));
    }
}

void Visitor::takeTurn() {
    const std::string screen = Screen::name();
    // Noted on any screen, though only a lesson or a game gets a move.
    note("take a turn");
    try {
        if (screen == "Lesson") {
            Pupil(app, random()).takeTurn();
        } else if (screen == "Game") {
            Bot(app, Bot::Style::PLAIN, random()).takeTurn();
        }
    } catch (const DriverError& failure) {
        // Neither expects the muddle that a monkey leaves.
        note(failure.what());
    }
}

// The order of the names outranks depth; among controls that match the same name, the front one
// wins. Matching is by part: "/No" finds a label that begins with "No", while "Close Button/"
// finds a node whose name ends so. Names given here must have no digits, as those are stripped
// from the controls' names.
bool Visitor::tapFirstOf(const Words& names) {
    std::vector<Touchable> controls = Screen::touchables();
    std::ranges::reverse(controls);
    for (const std::string& name : names) {
        for (const Touchable& control : controls) {
            if (control.name.find(name) != std::string::npos && control.isInReach()) {
                tap(control);
                return true;
            }
        }
    }
    return false;
}

void Visitor::stepTowardsHome() {
    const std::string screen = Screen::name();
    // Must come before the general ways out: those include "/No", which would decline to give up
    // the game and leave the visitor where it was. "bandon" matches with either a capital or a
    // small first letter.
    if (screen == "Alert Dialog" && (app.shows("bandon") || app.shows("quit")) && tapFirstOf({"/Yes"})) {
        return;
    }
    // A damaged reply may ask for any version, and the app rightly obeys until it next asks.
    if (excusesComplaints && screen == "Offline" && app.shows("Update Required")) {
        refresh();
    }
    // Doesn't return, so that the same step can go on to press a button of the dialog.
    if (screen == "Pipkin Dialog" && tapFirstOf({"Name Field/"})) {
        app.harness().type("Bobo");
    }
    if (tapFirstOf(WAYS_OUT)) {
        return;
    }
    // The other fifth of the time a lesson gets a random tap, as does any screen with no known way
    // out.
    if (screen == "Lesson" && chance(0.8)) {
        takeTurn();
    } else if (const std::vector<Touchable> controls = Screen::touchables(); !controls.empty()) {
        tap(anyOf(controls));
    }
    app.wait(0.5);
}

void Visitor::goHome() {
    app.harness().setNetwork(true);
    int restlessSteps = 0;
    // With the default patience, four waits that fail take 180 seconds before the journey is given
    // up. A replay gets one second at a time and doesn't count as restless, so only the limit on
    // steps bounds it.
    for (int step = 0; step < MAX_STEPS_HOME && restlessSteps < MAX_RESTLESS_STEPS; ++step) {
        // A replay is never at rest.
        const bool isReplay = Screen::name() == "Replay";
        const bool isAtRest = rest(isReplay ? 1 : PATIENCE_SECONDS);
        restlessSteps += isAtRest || isReplay ? 0 : 1;
        checkLog();
        const auto startsGame = [](const Touchable& control) {
            return (control.node->name == "Play Button" || control.node->name == "Learn Button") && control.isInReach();
        };
        // The menu's name alone isn't enough: a button that starts a game must also be within
        // reach.
        if (isAtRest && Screen::name() == "Menu" && std::ranges::any_of(Screen::touchables(), startsGame)) {
            note("at home");
            return;
        }
        stepTowardsHome();
    }
    const char* busy = Screen::busyWith();
    throw DriverError(fmt::format("no way home from \"{0}\", waiting for {1}, which shows: {2}", Screen::name(),
                                  busy ? busy : "nothing", fmt::join(app.texts(), " | ")));
}

void Visitor::note(const std::string& deed) {
    const std::string screen = Screen::name();
    screens.insert(screen);
    trail.push_back(fmt::format("{0} [{1}] {2}", Time::frameCount(), screen, deed));
    if (printsTrail) {
        fmt::print(stderr, "{0}\n", trail.back());
    }
}

void Visitor::checkLog() {
    // When complaints are excused, only the exceptions and asserts caught by the hook count, and
    // taking them empties the list, so none is reported twice.
    const Words lines = excusesComplaints ? std::exchange(exceptions, {}) : app.unexpectedWarnings();
    if (!lines.empty()) {
        throw DriverError(fmt::format("logged: {0}", fmt::join(lines, "\n")));
    }
    app.harness().takeWarnings();
}

} // namespace brackwell
