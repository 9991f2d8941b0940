// The meters, their benefits in mid-effect, the panels of the three game types, and the intros.
#include "gallery/GalleryEntry.h"
#include "game/Game.h"
#include "game/meters/ImageFillCollectionMeter.h"
#include "game/panels/GameIntroAnimation.h"
#include "game/panels/ProgressiveRaceTypeUI.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/player/Friend.h"

namespace brackwell {
namespace {

// Every entry here plays with the same last argument, so they all begin alike. The reference is to
// the running game, which callers change directly.
Game& start(Scenario& app, const std::string& type = "word_count") {
    app.launchOffline();
    app.settle();
    app.run({"start", type, "meters"});
    app.settle();
    return *Game::instance;
}

// Picks up an armed meter, and holds it over the target.
void aim(Scenario& app, CollectionMeter& meter, const std::string& target) {
    // Filled first, because only an armed meter can be picked up. The press is not released here:
    // an entry that ends with aim shows the meter held, and dropAndWait lets it go.
    meter.setPoints(meter.amountToArm);
    app.harness().press(ScreenQueries::centerOf(meter.node()));
    app.harness().moveTo(Driver::locate(target), Harness::DRAG_FRAMES);
    app.wait(0.4);
}

// The seconds count from the release and choose the moment of the effect: 0.15 for the sweep and
// 1.4 for the blast.
void dropAndWait(Scenario& app, CollectionMeter& meter, double seconds) {
    aim(app, meter, "cell:3,2");
    app.harness().release();
    app.wait(seconds);
}

void busyPanel(Scenario& app) {
    Game& game = start(app);
    WordCountTimedTypeUI& panel = *game.wordCountTimedUI;
    game.score = 12845;
    // The score is a plain field, so setting it does not change the label.
    game.refreshScoreLabel();
    game.setWilds(2);
    game.setTrashedTileCount(3);
    game.setWordsRemaining(1);
    panel.endGameWarningChange(true);
    for (const auto& meter : panel.collectionMeters) {
        // Multiplying before dividing matters for whole numbers, where 2 / 3 alone would be 0: a
        // meter that arms at 9 gets 18 / 3, or 6 points.
        meter->setPoints(meter->amountToArm * 2 / 3);
    }
    // Armed after the loop, which could otherwise put it back to two thirds. The multiplier meter
    // follows 1.5 seconds later, so the picture shows one meter 2 seconds after arming and the
    // other half a second after.
    game.rowMeter->setPoints(game.rowMeter->amountToArm);
    app.wait(1.5);
    panel.wordMultiplierMeter->setPoints(panel.wordMultiplierMeter->amountToArm);
    app.wait(0.5);
}

void lowTime(Scenario& app) {
    Game& game = start(app, "timed");
    // Takes away all but 9 seconds, whatever the length of the game: with 60 left it removes 51.
    game.gameTimer->removeSeconds(game.gameTimer->timeRemaining() - 9);
    game.bombMeter->setPoints(game.bombMeter->amountToArm);
    game.columnMeter->setPoints(game.columnMeter->amountToArm);
    app.wait(1.2);
}

void race(Scenario& app) {
    Game& game = start(app, "race");
    game.setProgressiveWordLength(5);
    game.progressiveRaceUI->progressMeter->addPoints(3);
    app.wait(8);
}

// Uses the same meter twice, which works because aim fills it each time. The first wild is dropped
// on the board and settles there, and the second is held over slot 3 of the rack, the first L of
// QUILL.
void wildDrag(Scenario& app) {
    Game& game = start(app);
    game.createCheatLetters("QUILL");
    app.settle();
    aim(app, *game.wildMeter, "cell:7,1");
    app.harness().release();
    app.settle();
    aim(app, *game.wildMeter, "rack:3");
}

void versus(Scenario& app, bool hasOpponent) {
    Game& game = start(app);
    // Replaced once the game is running, so that the intro played next shows this name and these
    // numbers, not those of the offline player.
    Friend::currentPlayer = Friend::create("me", "Marian", 3, 40, "", false);
    // A null opponent asks for the intro in which the player is still waiting for someone.
    const FriendPtr opponent =
        hasOpponent ? Friend::create("them", "Bartholomew Winthrop", 8, 1230, "", false) : nullptr;
    game.introAnimation->playNewOpponent(opponent, {}, false);
    app.wait(2);
}

const GalleryEntry BUSY{"meters-panel", busyPanel};
const GalleryEntry LOW_TIME{"meters-low-time", lowTime};
const GalleryEntry RACE{"meters-race", race};
const GalleryEntry AIM_ROW{"meters-aim-row", [](Scenario& app) { aim(app, *start(app).rowMeter, "cell:3,2"); }};
const GalleryEntry AIM_BOMB{"meters-aim-bomb", [](Scenario& app) { aim(app, *start(app).bombMeter, "cell:8,1"); }};
const GalleryEntry WILD{"meters-aim-wild", wildDrag};
const GalleryEntry SWEEP{"meters-sweep", [](Scenario& app) { dropAndWait(app, *start(app).columnMeter, 0.15); }};
const GalleryEntry BLAST{"meters-blast", [](Scenario& app) { dropAndWait(app, *start(app).bombMeter, 1.4); }};
const GalleryEntry VERSUS{"intro-versus", [](Scenario& app) { versus(app, true); }};
const GalleryEntry WAITING{"intro-waiting", [](Scenario& app) { versus(app, false); }};
const GalleryEntry ALONE{"intro-alone", [](Scenario& app) {
                             start(app, "race").introAnimation->playNoOpponent({});
                             app.wait(0.8);
                         }};

} // namespace
} // namespace brackwell
