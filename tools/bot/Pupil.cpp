/*
 * Plays through a lesson by looking at its current stage and choosing one touch at a time. begin()
 * starts a lesson, and playUntil() and finish() then call takeTurn() until a text appears or the
 * game is over. Each turn reads the stage afresh, acts, and settles, because the next decision
 * depends on what the lesson shows in answer.
 */
#include "bot/Pupil.h"

#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/GameSetup.h"
#include "harness/ScreenQueries.h"
#include "shell/Main.h"
#include "tutorial/FTUE.h"
#include "tutorial/LessonProgress.h"

#include <fmt/core.h>

#include <set>

namespace brackwell {
namespace {

// Several times what a lesson needs.
constexpr int MAX_TURNS = 200;
// A lesson answers a frame or two after the game has come to rest.
constexpr double REACTION_SECONDS = 0.05;

// Looks the stage up on each call and throws unless a lesson is running, so callers can use the
// result, and Game::instance after it, without checks of their own.
const LessonStage& stage() {
    const Game* game = Game::instance.get();
    if (!game || !game->isFTUE() || !game->ftue || !game->ftue->stage) {
        throw DriverError("the pupil has no lesson to take");
    }
    return *game->ftue->stage;
}

// The lesson's game, once the screen is known to show one.
const Game& lessonGame() {
    stage();
    return *Game::instance;
}

} // namespace

std::string Pupil::pipkinText() {
    const PipkinBox* box = stage().shownBox();
    return box ? box->label->plainText() : "";
}

void Pupil::begin(int lesson) {
    driver.settle();
    Main::instantiateGame({.rngSeedString = LessonProgress::seedOf(lesson), .ftueNumber = lesson, .isOffline = true});
    settle();
}

// The second settle waits out whatever the lesson began during the short wait.
void Pupil::settle() {
    driver.settle();
    driver.wait(REACTION_SECONDS);
    driver.settle();
}

void Pupil::takeTurn() {
    // The count runs over the whole life of the pupil, not for each lesson: turn 200 is still
    // played, and turn 201 throws.
    if (++turns > MAX_TURNS) {
        throw DriverError("the lesson is stuck at \"" + pipkinText() + "\"");
    }
    const PipkinBox* box = stage().shownBox();
    // The order matters: a page that can be turned comes first, then a hand to copy. A box with
    // neither, in a game that isn't frozen, means that a hand is still to come. Only what is left
    // goes to the bot.
    if (box && box->continuePrompt->isActive()) {
        driver.tap(ScreenQueries::targetAt(*box->continuePrompt));
    } else if (stage().isHandShowing() || ScreenQueries::activeNode("Wild Hint")) {
        followHand();
    } else if (box && !Game::instance->isFrozen) {
        driver.waitFor("node:Hand");
        followHand();
    } else {
        bot.takeTurn();
    }
    settle();
}

void Pupil::followHand() {
    // When the hand starts at the trash, the drag is made the other way round, from the place it
    // leads to into the trash.
    if (stage().handFrom == Game::instance->trash) {
        driver.drag(ScreenQueries::targetAt(*stage().handTo), "trash");
    } else {
        driver.drag(ScreenQueries::targetAt(*stage().handFrom), ScreenQueries::targetAt(*stage().handTo));
    }
    driver.settle();
    if (driver.dialogs() == Words{"Letter Picker Dialog"}) {
        driver.choose("node:Pick Q");
    }
}

void Pupil::playUntil(const std::string& partOfText) {
    settle();
    // The text is looked for before the end of the game, so a text that is there when the game
    // ends still counts.
    while (pipkinText().find(partOfText) == std::string::npos) {
        if (lessonGame().isGameOver) {
            throw DriverError("the lesson ended before \"" + partOfText + "\"");
        }
        takeTurn();
    }
}

void Pupil::finish(const std::function<void(const std::string&)>& onNewPage) {
    settle();
    // The empty text counts as seen from the start, so a moment without a box is not reported as a
    // page.
    std::set<std::string> seen{""};
    while (!lessonGame().isGameOver) {
        if (const std::string text = pipkinText(); seen.insert(text).second && onNewPage) {
            onNewPage(text);
        }
        takeTurn();
    }
}

} // namespace brackwell
