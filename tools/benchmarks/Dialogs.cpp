// The opening of every dialog, each for the first time in its process, as the gallery's entries stage them. The figure
// of an opening is its slowest whole frame, from the one that builds the dialog until it has faded in.
#include "benchmarks/Benchmarks.h"
#include "benchmarks/Measuring.h"
#include "benchmarks/Table.h"
#include "engine/templates/Templates.h"
#include "gallery/GalleryEntry.h"
#include "presentation/dialogs/Dialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace brackwell {
namespace {

// Between them they open every dialog, at its fullest; one that they miss is named in the table. Not among them are
// Pipkin's two welcomes, which share their frame with the start-up and with a room's first picture: those have rows.
const std::set<std::string> ENTRIES{"account-sign-in",      "account-choice",         "account-signed-in",
                                    "dialogs-long-alert",   "dialogs-input",          "dialogs-busy-and-toast",
                                    "friends-list",         "friends-details-amount", "friends-details-stranger",
                                    "friends-chat",         "friends-code-own",       "letters-picker",
                                    "letters-word-hints",

                                    "library-subjects",     "lists-history",          "lists-players",
                                    "lists-words",          "lists-open-matches",     "lists-leaderboard",
                                    "lists-raffle-winners", "inbox-badges",           "newgame-simple",
                                    "newgame-full",         "settings-color-blind",   "settings-rating",
                                    "profile-avatars",      "profile-badges",         "results-best-score",
                                    "results-high-scores",  "ingame-menu-offline",    "ingame-menu-match",
                                    "dialogs-pipkin-name",  "store-test-sheet",       "store-grant",
                                    "motd-plain",           "wordguess-menu",         "wordguess-menu-offline",
                                    "wordguess-stats",      "wordguess-history"};

// A little longer than the fade.
constexpr int OPENING_FRAMES = 18;

class OpeningTimer : public FrameRunner {
public:
    void runFrame(Engine& engine) override {
        // An entry may build its dialog by a call between two frames.
        const FrameTime before = noteNewDialog() ? FrameTime::since(lastFrameEnd) : FrameTime{};
        const Stopwatch stopwatch;
        engine.step(Engine::Drawing::OFF);
        noteNewDialog();
        if (framesLeft > 0) {
            --framesLeft;
            drawWholeFrame();
            const FrameTime frame = FrameTime::since(stopwatch);
            FrameTime& worst = slowest[name];
            worst.wall = std::max(worst.wall, before.wall + frame.wall);
            worst.processor = std::max(worst.processor, before.processor + frame.processor);
            worst.ownThread = std::max(worst.ownThread, before.ownThread + frame.ownThread);
        } else {
            // Untimed, but drawn as a window draws them, so that a dialog opens over what was shown just before.
            drawWholeFrame();
        }
        lastFrameEnd = Stopwatch();
    }

    std::map<std::string, FrameTime> slowest;

private:
    bool noteNewDialog() {
        DialogScript* top = Dialog::stackTop();
        if (!top || std::ranges::find(seen, top, &Ref<DialogScript>::get) != seen.end()) {
            return false;
        }
        seen.emplace_back(top);
        name = top->info.name;
        framesLeft = OPENING_FRAMES;
        return true;
    }

    std::vector<Ref<DialogScript>> seen;
    std::string name;
    int framesLeft = 0;
    Stopwatch lastFrameEnd;
};

Dictionary timeOpenings(const GalleryEntry& entry) {
    const OpeningTimer& timer = runFramesWith<OpeningTimer>();
    Scenario app;
    entry.tour ? entry.tour(app, [] {}) : entry.stage(app);
    app.harness().step(OPENING_FRAMES);
    Dictionary times;
    for (const auto& [name, time] : timer.slowest) {
        times[name] = Dictionary{{"wall", time.wall}, {"processor", time.processor}, {"ownThread", time.ownThread}};
    }
    return times;
}

} // namespace

void Benchmarks::dialogs() {
    std::vector<JSON> runs;
    for (const GalleryEntry* entry : GalleryEntry::all()) {
        if (ENTRIES.contains(entry->name)) {
            runs.push_back(inOwnProcess([&] { return timeOpenings(*entry); }));
        }
    }

    // By processor time, which is what the goal is for.
    std::multimap<double, std::string, std::greater<>> slowestFirst;
    double slowestWall = 0;
    double slowestOwnThread = 0;
    Words leftOut;
    for (const std::string& name : Templates::names()) {
        double slowest = 0;
        for (const JSON& run : runs) {
            slowest = std::max(slowest, run.getJSON(name).getValue("processor", 0.0));
            slowestWall = std::max(slowestWall, run.getJSON(name).getValue("wall", 0.0));
            slowestOwnThread = std::max(slowestOwnThread, run.getJSON(name).getValue("ownThread", 0.0));
        }
        if (slowest > 0) {
            slowestFirst.emplace(slowest, name);
        } else if (name.ends_with(" Dialog")) {
            leftOut.push_back(name);
        }
    }
    const auto middle = std::next(slowestFirst.begin(), std::ssize(slowestFirst) / 2);
    Table::print(
        {.what = "opening a dialog: the slowest frame of any",
         .value = slowestWall,
         .processor = slowestFirst.begin()->first,
         .unit = "ms",
         .goal = 16,
         .isGoalOfProcessor = true,
         .bare = measureBareOffscreenWindow().getValue("frame", 0.0),
         .note = fmt::format("by processor time {0}; median {1:.1f} of {2} dialogs; the game's own thread: "
                             "{5:.1f} at the most{3}{4}",
                             slowestFirst.begin()->second, middle->first, slowestFirst.size(),
                             leftOut.empty() ? "" : "; not opened: ", fmt::join(leftOut, ", "), slowestOwnThread)});
}

} // namespace brackwell
