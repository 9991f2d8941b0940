/*
 * Checks what filled meters do for the player. The row, column and bomb meters are armed when full
 * and dragged onto the board, while others give their reward by themselves. The fixture starts a
 * game, keeps references to it and its panel, and listens for destroyed books, so that use() can
 * return exactly the cells that a benefit cleared. Many checks are made before settle(), because
 * the interesting state lies between the drop and the end of the refill. The last tests cover the
 * help texts, the clock beneath them and the intro of a match.
 */
#include "engine/render/Image.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/letters/LetterTile.h"
#include "game/letters/Rack.h"
#include "game/meters/BombFX.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameIntroAnimation.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "presentation/widgets/AlphaFader.h"
#include "support/ScenarioTest.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

using testing::IsEmpty;

class BenefitsTest : public ScenarioTest {
protected:
    void start(const std::string& type = "word_count") {
        launchOffline();
        settle();
        run({"start", type, "meters"});
        settle();
        // The game exists only after the start command, so these references and the listener below
        // can't be set up earlier.
        game = Game::instance;
        panel = game->wordCountTimedUI;
        game->grid->blockDestroyed.add(
            {UNOWNED, [this](BlockEventArgs cell) { destroyed.push_back(fmt::format("{},{}", cell.x, cell.y)); }});
    }

    // Adds just the points that are missing, so that none are left over once the meter is spent.
    static void fill(CollectionMeter& meter) { meter.addPoints(meter.amountToArm - meter.points()); }

    // The cells that the benefit itself empties, in order.
    Words use(CollectionMeter& meter, const std::string& target) {
        // The list is cleared after filling and returned as soon as the special mode ends. Books
        // destroyed later, while the board settles, are therefore not in the result.
        fill(meter);
        destroyed.clear();
        harness().drag(ScreenQueries::centerOf(meter.node()), Driver::locate(target));
        harness().stepUntil([&] { return !game->isSpecialMode(); });
        return destroyed;
    }

    void readHelpToItsEnd() {
        // Five pages at most, so that a dialog which never closes fails the caller's check instead
        // of hanging the test.
        for (int page = 0; page < 5 && !dialogs().empty(); ++page) {
            wait(0.6);
            choose("cell:4,0");
        }
    }

    Ref<Game> game;
    Ref<WordCountTimedTypeUI> panel;
    Words destroyed;
};

TEST_F(BenefitsTest, EachBenefitClearsItsAreaNearestFirstAndIsSpentAndRecorded) {
    start();
    const struct {
        CollectionMeter& meter;
        std::string target;
        Words cells;
    } cases[] = {
        {*game->rowMeter, "cell:8,2", {"8,2", "7,2", "6,2", "5,2", "4,2", "3,2", "2,2", "1,2", "0,2"}},
        {*game->columnMeter, "cell:3,5", {"3,5", "3,4", "3,3", "3,2", "3,1", "3,0"}},
        {*game->bombMeter, "cell:4,3", {"4,3", "3,3", "5,3", "4,2", "4,4", "3,4", "5,4", "3,2", "5,2"}},
        {*game->bombMeter, "cell:0,0", {"0,0", "1,0", "0,1", "1,1"}},
    };
    size_t moveCount = 0;
    for (const auto& [meter, target, cells] : cases) {
        SCOPED_TRACE(target);
        const int threshold = meter.amountToArm;
        EXPECT_EQ(use(meter, target), cells);
        EXPECT_EQ(meter.points(), 0);
        // Each use raises the meter's threshold. The bomb's second case works because fill() reads
        // the new one.
        EXPECT_GT(meter.amountToArm, threshold);
        EXPECT_EQ(game->moves.size(), ++moveCount);
        settle();
        EXPECT_TRUE(game->isGameButtonsEnabled);
    }
}

TEST_F(BenefitsTest, OnlyAnArmedMeterCanBeDraggedAndADropBesideTheBoardKeepsItArmed) {
    start();
    drag("meter:row", "cell:4,3");
    EXPECT_FALSE(game->isSpecialMode());

    fill(*game->rowMeter);
    // The meter is pulled over the board and brought back, so press and release both fall on it.
    // That must count neither as a use nor as a tap, which would open its help.
    harness().press(Driver::locate("meter:row"));
    harness().moveTo(Driver::locate("cell:4,3"), 20);
    EXPECT_TRUE(shows("Choose a row of books to remove..."));
    harness().moveTo(Driver::locate("meter:row"), 4);
    harness().release();
    wait(1);

    EXPECT_FALSE(shows("Choose a row"));
    EXPECT_THAT(dialogs(), IsEmpty()) << "The end of a drag is no tap.";
    EXPECT_THAT(destroyed, IsEmpty());
    EXPECT_THAT(game->moves, IsEmpty());
    EXPECT_TRUE(game->rowMeter->isActiveFromFull());

    // A drop on the score box is no use either, and an ordinary tap still works afterwards.
    drag("meter:row", "node:Score Box");
    choose("trash");
    EXPECT_TRUE(shows("Drag unwanted letter tiles"));
}

TEST_F(BenefitsTest, ABenefitReachesThroughTheIceWhichThenReturns) {
    start();
    // Eight tiles fill the rack and freeze the board.
    game->createCheatLetters("ABCDEFGH");
    game->setMaxTilesNotification();
    settle();
    ASSERT_TRUE(game->isFrozen);

    EXPECT_EQ(use(*game->columnMeter, "cell:2,2").size(), 6u);
    // The ice is away while the column is cleared and comes back only when the board has settled,
    // again blocking touches.
    EXPECT_FALSE(game->freezeImage->isActive());
    settle();
    EXPECT_TRUE(game->freezeImage->isActive());
    EXPECT_TRUE(game->freezeImage->raycast);
    EXPECT_FALSE(game->isGridInteractible());
}

TEST_F(BenefitsTest, ATileThatLandsWhileABombIsAimedOrFallsStaysLockedUntilTheMoveEnds) {
    start();
    // The tile sets off before the bomb is pressed. The two aiming times shift the release against
    // its flight, so that it lands at different stages of the move.
    for (const double secondsAimed : {0.7, 1.1}) {
        SCOPED_TRACE(secondsAimed);
        fill(*game->bombMeter);
        game->createCheatLetters("A");
        const Ref<LetterTile> tile = game->letterRack->tileAt(0);
        harness().press(Driver::locate("meter:bomb"));
        harness().moveTo(Driver::locate("cell:4,3"), 2);
        wait(secondsAimed);
        harness().release();
        harness().stepUntil([&] { return !tile->isFlying(); });
        // Only a tile that lands while the bomb is still at work tests anything, so the test stops
        // otherwise.
        ASSERT_TRUE(game->bombFX->isBusy);
        EXPECT_FALSE(tile->isDraggable());
        settle();
        EXPECT_TRUE(tile->isDraggable());
    }
}

TEST_F(BenefitsTest, ABombStopsTheClockUntilTheBoardHasRefilledAndARowDoesNot) {
    start("timed");
    use(*game->rowMeter, "cell:4,3");
    // The special mode is already over here but the board hasn't refilled, which is the span in
    // which the row and the bomb differ.
    EXPECT_FALSE(game->isTimerPaused());
    settle();
    use(*game->bombMeter, "cell:4,3");
    EXPECT_TRUE(game->isTimerPaused());
    settle();
    EXPECT_FALSE(game->isTimerPaused());
}

TEST_F(BenefitsTest, AutomaticMetersGiveTheirRewards) {
    start();
    game->setWordsRemaining(1);
    panel->endGameWarningChange(true);
    // These four need no drag. From a multiplier of 1 and one word left they give a wild, a letter
    // bonus, half a point of multiplier and one more word. The second word also takes away the
    // warning that the end is near.
    for (CollectionMeter* meter :
         {game->wildMeter, panel->letterMultiplierMeter, panel->wordMultiplierMeter, panel->wordsLeftMeter}) {
        fill(*meter);
    }
    harness().step(2);
    EXPECT_TRUE(shows("+0.5"));
    settle();
    wait(1);

    EXPECT_TRUE(shows("1.50X"));
    EXPECT_EQ(game->wordRack->bonusCount(), 1);
    EXPECT_EQ(game->wordsRemaining(), 2);
    EXPECT_FALSE(panel->endGameWarning->isActive());
    EXPECT_EQ(game->wilds(), 1);

    // A tap on the wild only explains its meter and doesn't spend the wild.
    choose("node:Wild Button");
    EXPECT_TRUE(shows("Get combos to fill this meter."));
    EXPECT_EQ(game->wilds(), 1);
    EXPECT_FALSE(game->isSpecialMode());
}

TEST_F(BenefitsTest, AMeterThatFiresWhileTheBombFallsLeavesTheBombToBeSpent) {
    start();
    fill(*game->bombMeter);
    fill(*game->wildMeter);
    drag("meter:bomb", "cell:4,3");
    // Runs until the wild meter has paid out, with the bomb still falling.
    ASSERT_TRUE(harness().stepUntil([&] { return game->wilds() == 1; }));

    ASSERT_TRUE(game->bombFX->isBusy);
    // The game must still know that the bomb is the meter in use, as it is the one to be emptied
    // at the end of the move.
    EXPECT_EQ(game->specialModeCollectionMeter.get(), game->bombMeter.get());
    EXPECT_FALSE(game->isGameButtonsEnabled);
    EXPECT_FALSE(game->wildMeter->isActiveFromFull());
    settle();
    EXPECT_FALSE(game->bombMeter->isActiveFromFull());
}

TEST_F(BenefitsTest, AWildDraggedOntoATileChangesItAndLeavesTheWildMeterAsItWas) {
    start();
    game->createCheatLetters("CAT");
    // Two points don't fill the meter. They are there to show that using a wild leaves them alone.
    game->wildMeter->addPoints(2);
    settle();
    drag("meter:wild", "rack:0");
    settle();
    EXPECT_THAT(dialogs(), IsEmpty()) << "The player holds no wild.";

    game->setWilds(1);
    // A wild dropped on the board ends the mode without being spent, so the next drag can still
    // use it.
    drag("meter:wild", "cell:4,3");
    EXPECT_FALSE(game->isSpecialMode());
    drag("meter:wild", "rack:0");
    choose("node:Pick B");
    EXPECT_EQ(game->letterRack->getWord(), "BAT");
    EXPECT_EQ(game->wilds(), 0);
    EXPECT_EQ(game->wildMeter->points(), 2);
    EXPECT_FALSE(game->isSpecialMode());
}

TEST_F(BenefitsTest, HelpStopsTheClockOfATimedGameWhileItIsRead) {
    start("timed");
    const std::pair<std::string, std::string> topics[] = {
        {"meter:row", "Match red books"},
        {"meter:column", "Match blue books"},
        {"meter:bomb", "Match ANY books"},
        {"node:Score Box", "your score so far"},
        {"node:Time Box", "time remaining"},
        {"node:Letter Multiplier Meter", "Match green books"},
        {"node:Word Multiplier Meter", "Match yellow books"},
    };
    for (const auto& [target, text] : topics) {
        // Names the topic in a failure, as every one runs through the same checks.
        SCOPED_TRACE(target);
        choose(target);
        EXPECT_TRUE(shows(text));
        EXPECT_TRUE(game->isTimerPaused());
        readHelpToItsEnd();
        // Fails also if a page of help is still open.
        EXPECT_FALSE(game->isTimerPaused());
    }
}

TEST_F(BenefitsTest, TheRaceRunsOnUnderItsOwnHelp) {
    start("race");
    choose("node:Race Progress Meter");
    EXPECT_TRUE(shows("overall progress in the race"));
    EXPECT_FALSE(game->isTimerPaused());
}

TEST_F(BenefitsTest, TheVersusIntroWaitsForAnUnknownOpponentAndReportsItsEndOnce) {
    start();
    int endings = 0;
    // Without an opponent the intro has to wait, so after two seconds the callback mustn't have
    // run.
    game->introAnimation->playNewOpponent(nullptr, {UNOWNED, [&] { ++endings; }}, false);
    wait(2);
    EXPECT_TRUE(shows("Waiting for"));
    EXPECT_EQ(endings, 0);
    settle();
    EXPECT_FALSE(shows("Waiting for"));
    // Showing and hiding the intro again mustn't report its end a second time.
    game->introAnimation->setActive(true);
    game->introAnimation->setActive(false);
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace brackwell
