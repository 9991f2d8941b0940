/*
 * Plays with tiles by real drags and taps and checks where they end up and what they cost.
 * RacksTest covers moving tiles between the rack and the word, the buttons, bonuses, scoring and
 * the limits of a race. TrashTest covers throwing tiles away, its price in words and the hint that
 * suggests it. Both use the fixture's deal, move and spell, then compare the rack and word strings
 * slot by slot or read the game's counters. Eight dealt tiles also freeze the board, which several
 * tests depend on.
 */
#include "LettersTest.h"
#include "driver/Driver.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/letters/ScoringAnimation.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/scores/PlayedWord.h"

namespace brackwell {
namespace {

using testing::IsEmpty;

using RacksTest = LettersTest;

// Tiles in the way shift toward free slots. C dropped on A in word slot 3 pushes A left to slot 2,
// but G dropped on slot 2 of "EDAC" finds the left side full and pushes A and C to the right. The
// steps build on each other, so a step can't be moved or left out without changing the strings
// after it.
TEST_F(RacksTest, ADroppedTileTakesItsSlotAndItsNeighboursMakeRoom) {
    startOffline("word_count", "ABCDEFGH");
    const struct {
        const char *from, *to, *rack, *word;
    } steps[] = {
        {"rack:1", "rack:4", "ACDEBFGH", "........"},   {"rack:6", "rack:4", "ACDEGBFH", "........"},
        {"rack:0", "word:3", ".CDEGBFH", "...A...."},   {"rack:1", "word:3", "..DEGBFH", "..AC...."},
        {"rack:2", "word:0", "...EGBFH", "D.AC...."},   {"rack:3", "word:0", "....GBFH", "EDAC...."},
        {"rack:4", "word:2", ".....BFH", "EDGAC..."},   {"word:1", "rack:6", "....BFDH", "E.GAC..."},
        {"word:2", "cell:4,0", "G...BFDH", "E..AC..."}, // The ice sends a word tile home, and no other.
        {"rack:7", "cell:4,0", "G...BFDH", "E..AC..."}, {"word:0", "meter:wild", "G...BFDH", "E..AC..."},
    };
    for (const auto& step : steps) {
        move(step.from, step.to);
        // An assertion that stops the test, because every later step starts from this position.
        ASSERT_EQ(rack() + " " + word(), std::string(step.rack) + " " + step.word) << step.from << " to " << step.to;
        // The strings show only which slot a tile belongs to. This checks that the tile is also
        // drawn there.
        for (const auto& tile : game().getAllLetterTiles()) {
            const Vec2 slot(tile->rack->slots[tile->rackSlot]->node().worldPosition());
            EXPECT_LT(glm::distance(Vec2(tile->node().worldPosition()), slot), 0.5f);
        }
    }
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(RacksTest, ThePossibleWordsCaptionAgreesWithTheCount) {
    startOffline("word_count", "OX");
    EXPECT_TRUE(shows("possible word"));
    // The singular is part of the plural text, so the check above would pass for both. This one
    // tells them apart.
    EXPECT_FALSE(shows("possible words"));
    deal("AT");
    EXPECT_TRUE(shows("possible words"));
}

TEST_F(RacksTest, TheRackHintLeavesEveryBookInReach) {
    startOffline("word_count", "ABC");
    game().rackHint->setActive(true);
    wait(0.5);
    const BlockGrid& grid = *game().grid;
    for (int x = 0; x < grid.width(); ++x) {
        for (int y = 0; y < grid.height(); ++y) {
            // The hint may lie over the board, but a touch on any cell must find something that
            // isn't part of the hint.
            const Node* hit = EventSystem::hitAt(Driver::locate(fmt::format("cell:{},{}", x, y)));
            EXPECT_TRUE(hit && !hit->isBeneath(*game().rackHint)) << x << "," << y;
        }
    }
}

TEST_F(RacksTest, ButtonsSlideRecallAndShuffle) {
    startOffline("word_count", "ABCDEF");
    spell("AC");
    move("rack:4", "word:6");
    choose("node:Slide Left Button");
    // Nothing moves, because A already stands at the left end, and the gap before E isn't closed
    // either.
    EXPECT_EQ(word(), "AC....E.");
    choose("node:Slide Right Button");
    // The second slide changes nothing: after the first, E stands in the last slot.
    choose("node:Slide Right Button");
    EXPECT_EQ(word(), ".AC....E");

    choose("node:Shuffle Button");
    // B, D and F are packed into the first three slots in any order. The recalled tiles then
    // follow in the order of the word.
    EXPECT_THAT(rack().substr(0, 3), testing::UnorderedElementsAre('B', 'D', 'F'));
    choose("node:Recall Button");
    EXPECT_EQ(rack().substr(3), "ACE..");
    EXPECT_EQ(word(), "........");
}

TEST_F(RacksTest, APlayedWordScoresItsBonusesAndTheMultiplierAndThawsTheBoard) {
    startOffline("word_count", "XOBQQQQQ");
    ASSERT_TRUE(game().isFrozen);
    addBonus(2, BonusTile::Type::TL);
    addBonus(4, BonusTile::Type::DL);
    game().wordMultiplier = 1.5f;
    const int copiesOfX = game().getLetterCount(Letter::find('X'));

    // X is first put one slot too far, leaving a gap at slot 4, and a word with a gap can't be
    // played.
    spell("BO", 2);
    spell("X", 5);
    EXPECT_FALSE(game().playButton->isInteractable());
    move("word:5", "word:4");
    EXPECT_EQ(game().wordCountTimedUI->wordScoreLabel->text(), "29");
    choose("text:PLAY WORD");

    // 29 times 1.5 is 43.5, which counts as 44.
    EXPECT_EQ(game().wordCountTimedUI->scoreLabel->text(), "44");
    EXPECT_EQ(game().wordsRemaining(), 9);
    // Square brackets mark the letter on the triple bonus and round ones the letter on the double.
    EXPECT_EQ(game().playedWords.at(0).word, "[B]O(X)");
    EXPECT_EQ(game().wordRack->getBonusCount(), 2);
    EXPECT_EQ(game().getLetterCount(Letter::find('X')), copiesOfX - 1);
    EXPECT_FALSE(game().isFrozen || game().freezeImage->isActive());
    EXPECT_TRUE(game().isGridInteractible());
}

TEST_F(RacksTest, TheLetterBonusUpgradesBeforeItSpreads) {
    // The first call places a double letter bonus. The second turns it into a triple, so no double
    // is found and the slot is -1. Only the third adds a new double, on another slot.
    startOffline("word_count", "");
    const auto fire = [&] {
        game().randomLetterMultiplier();
        settle();
        return game().wordRack->findBonusSlot(BonusTile::Type::DL);
    };
    const int first = fire();
    EXPECT_EQ(fire(), -1);
    EXPECT_EQ(game().wordRack->slots.at(first)->letterMultiplier(), 3);
    EXPECT_THAT(fire(), testing::AllOf(testing::Ge(0), testing::Ne(first)));
}

TEST_F(RacksTest, ARaceTakesOnlyWordsOfTheLengthAsked) {
    startOffline("race", "BEATS");
    spell("BE");
    // A two-letter race word has just two slots. The A finds no room and goes back, and the slide
    // to the right has nowhere to go.
    move("rack:2", "word:1");
    choose("node:Slide Right Button");
    EXPECT_EQ(word(), "BE......");
    choose("text:PLAY WORD");
    EXPECT_EQ(game().progressiveWordLength, 3);
    EXPECT_GT(game().playedWords.at(0).score, 100);

    // Leaves slot 0 empty, so the word has two of its three letters and can't be played until S
    // completes "SAT".
    spell("AT", 1);
    EXPECT_FALSE(game().playButton->isInteractable());
    spell("S");
    EXPECT_TRUE(game().playButton->isInteractable());
}

TEST_F(RacksTest, TheLastWordIsPlayedOnlyAfterAQuestion) {
    startOffline("word_count", "AT");
    game().setWordsRemaining(1);
    spell("AT");
    choose("text:PLAY WORD");
    EXPECT_TRUE(shows("Play Last Word?"));
    choose("text:No");
    EXPECT_EQ(word(), "AT......");
    choose("text:PLAY WORD");
    choose("text:Yes");
    EXPECT_TRUE(game().isGameOver);
}

TEST_F(RacksTest, AFreeBookAddsItsSecondsWhenItsTileLands) {
    startOffline("timed", "");
    // The tile is given its time on landing: after 0.9 seconds the clock still shows 180, and 5
    // seconds are added later.
    game().createFreeTile(*game().grid->getAllBlocks().front(), 2);
    wait(0.9);
    EXPECT_EQ(game().gameTimer->timeSeconds(), 180);
    settle();
    EXPECT_EQ(game().gameTimer->timeSeconds(), 185);
}

using TrashTest = LettersTest;

TEST_F(TrashTest, TheEighthTileCostsAWordButNeverTheLastOne) {
    startOffline("word_count", "QATVVVVV");
    game().setWordsRemaining(2);
    // Six are gone already, so the next tile is the seventh and free, and the one after it is the
    // eighth, which costs a word. Answering No keeps the tile. Answering Yes takes the word and
    // starts the count again at 0.
    game().setTrashedTileCount(6);
    move("rack:7", "trash");
    EXPECT_FALSE(game().isFrozen);

    move("rack:6", "trash");
    choose("text:No");
    EXPECT_EQ(rack(), "QATVVVV.");
    move("rack:6", "trash");
    choose("text:Yes");
    EXPECT_EQ(std::pair(game().wordsRemaining(), game().trashedTileCount()), std::pair(1, 0));
    // The refused attempt isn't recorded as a move.
    EXPECT_EQ(game().moves.size(), 2U);

    game().setTrashedTileCount(7);
    move("rack:0", "trash");
    EXPECT_TRUE(shows("Can't Trash Tile"));
    choose("text:OK");
    EXPECT_EQ(rack(), "QATVVV..");

    // A full rack that spells nothing gets the tile taken for free, even with one word left:
    // neither count changes.
    deal("VVVVVVVV");
    move("rack:0", "trash");
    EXPECT_EQ(rack(), ".VVVVVVV");
    EXPECT_EQ(std::pair(game().wordsRemaining(), game().trashedTileCount()), std::pair(1, 7));
}

TEST_F(TrashTest, TheHintCountsOnlyTheSecondsThatThePlayerIsStuck) {
    preferences().setInt("did_show_word_hint_hint", 1);
    startOffline("word_count", "XOBQQQQQ");
    spell("OX");
    ASSERT_LT(game().trashHintTimer.timeElapsed(), 2.5f);
    // Brings the stuck time up to 2.5 seconds, so that a timer still running during the scoring
    // would soon bring up the hint.
    wait(2.5f - game().trashHintTimer.timeElapsed());
    tap("text:PLAY WORD");
    settle();
    EXPECT_FALSE(game().trashHint->isActive()) << "during the scoring of a word that thawed the board";

    deal("VVVVVVVV");
    // The hint is due somewhere between 1.5 and 3 seconds after the rack got stuck.
    wait(1.5);
    EXPECT_FALSE(game().trashHint->isActive());
    wait(1.5);
    EXPECT_TRUE(game().trashHint->isActive());
}

TEST_F(TrashTest, IsFreeInATimedGameAndIgnoresADragThatWasCutShort) {
    startOffline("timed", "ABC");
    move("rack:0", "trash");
    EXPECT_EQ(game().trashedTileCount(), 0);

    // The button is never released: the pause arrives while the tile hangs over the trash. That
    // must count as no drop, and no tile may remain marked as dragged.
    harness().press(ScreenQueries::centerOf(game().letterRack->tileAt(1)->node()));
    harness().moveTo(ScreenQueries::centerOf(*game().trash), 4);
    pause();
    resume();
    EXPECT_EQ(rack(), ".BC.....");
    EXPECT_FALSE(LetterTile::dragged);
}

TEST_F(TrashTest, ALetterLostToFullRacksLeavesTheCountAtTheRefillAndNotOnLanding) {
    startOffline("word_count", "AAAAAAAA");
    const Letter* lost = Letter::find('Z');
    const int copies = game().getLetterCount(lost);
    game().addLetterToGame(lost);
    // All eight rack slots are taken, so the tile finds no place and is destroyed, which empties
    // the Ref.
    const Ref<LetterTile> tile = game().createLetterTile(lost, Vec3(0), 0);
    settle();
    EXPECT_FALSE(tile);
    // The letter still counts as being in the game here. Only the refill below takes it off.
    EXPECT_EQ(game().getLetterCount(lost), copies + 1);

    game().fillGrid(true, true);
    settle();
    EXPECT_EQ(game().getLetterCount(lost), copies);
    EXPECT_EQ(game().trashedTileCount(), 0);
}

} // namespace
} // namespace brackwell
