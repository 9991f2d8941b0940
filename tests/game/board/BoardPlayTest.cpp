/*
 * Plays on the real board with drags, keys and waits, and checks what the player sees as well as
 * the game's own records. Most tests start a game from a fixed seed, which makes the opening board
 * and its matching swaps known beforehand. They let the game settle before they compare boards,
 * since swaps, falls and refills take time. Many end with a check that the books on the board
 * still agree with the counts kept about them.
 */
#include "bot/Pupil.h"
#include "common/random/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/board/GridSlot.h"
#include "game/letters/LetterTile.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/scores/GameType.h"
#include "presentation/widgets/AlphaFader.h"
#include "support/ScenarioTest.h"

namespace brackwell {
namespace {

// Its word-count and timed games open on a board where 7,4 and 7,5 make a match, and 0,0 and 1,0 make none.
constexpr const char* SEED = "abc";

class BoardPlayTest : public ScenarioTest {
protected:
    void start(const std::string& type) {
        launchOffline();
        begin(type);
    }

    // As a beta tester, who may open the developer panel.
    void startAsTester(const std::string& type) {
        launchToMenu({{"badges", "1"}});
        begin(type);
    }

    // Settles once so that the menu is ready for the command, and again so that the intro is over
    // before a test touches the board.
    void begin(const std::string& type) {
        settle();
        run({"start", type, SEED});
        settle();
    }

    // Neither key rebuilds the board or deals a word.
    void expectKeysIgnored() {
        // Both are read again only after the game has settled, so that a late effect of either key
        // would show.
        const Words before = board();
        const std::string rack = state().getValue("rack", "");
        key("W");
        key("P");
        settle();
        EXPECT_EQ(board(), before);
        EXPECT_EQ(state().getValue("rack", ""), rack);
    }

    static Game& game() { return *Game::instance; }
    static Vec2 cell(int x, int y) {
        // Slots are stored row by row: on a board nine wide, 7,4 is slot 7 + 4 * 9 = 43.
        return ScreenQueries::centerOf(game().grid->gridSlots[x + y * game().grid->width()]->node());
    }
    static Node* swapHint() { return ScreenQueries::activeNode("swapHintIndicator"); }
    Words board() { return state().getStringArray("board"); }

    // Every book stands in its cell, and the counts that steer the next draws agree with what is in play.
    static void expectInOrder() {
        std::map<const Letter*, int> letters;
        int letterBlocks = 0;
        for (const Block* block : game().grid->getAllBlocks()) {
            // A failed assertion leaves only this helper, and the calling test goes on.
            ASSERT_TRUE(block);
            const Vec3 place(block->localPosX(), block->localPosY(), 0);
            EXPECT_LT(glm::distance(block->node().localPosition(), place), 0.01f) << block->ToString();
            if (block->letter) {
                ++letters[block->letter];
                ++letterBlocks;
            }
        }
        for (const auto& tile : game().getAllLetterTiles()) {
            // Letters on the rack count as in play too, but they are not blocks, so letterBlocks
            // leaves them out.
            ++letters[tile->letter()];
        }
        auto counted = game().letterCount;
        // A letter that has gone out of play may stay listed with a count of zero, while the map
        // built here never holds such an entry.
        std::erase_if(counted, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(counted, letters);
        EXPECT_EQ(Block::letterBlocks, letterBlocks);
        EXPECT_TRUE(game().isGridInteractible());
    }
};

TEST_F(BoardPlayTest, ASwapThatMatchesNothingSlidesBackAndLeavesNoRecord) {
    start("word_count");
    const Words before = board();
    drag("cell:0,0", "cell:1,0");
    // The slide back is still running here, and the board takes no input until it is over.
    EXPECT_FALSE(game().isGameButtonsEnabled);
    waitFor("text:Invalid Swap");
    // The board takes no other swap meanwhile.
    drag("cell:7,4", "cell:7,5");
    settle();
    EXPECT_EQ(board(), before);
    EXPECT_TRUE(game().moves.empty());
    expectInOrder();

    // The same swap now goes through, which shows that it was refused for its timing and not for
    // itself.
    drag("cell:7,4", "cell:7,5");
    settle();
    EXPECT_NE(board(), before);
    EXPECT_EQ(game().moves.size(), 1u);
    expectInOrder();
}

TEST_F(BoardPlayTest, ASwipeMayChangeItsMindUntilTheRelease) {
    start("word_count");
    const Words before = board();
    harness().press(cell(7, 4));
    harness().moveTo(cell(7, 5), 3);
    EXPECT_EQ(game().secondHighlightBlock(), game().grid->getBlock(7, 5));
    harness().moveTo(cell(4, 3), 3);
    // From 7,4 the finger is three cells to the left and one down. The larger distance decides, so
    // the neighbour on the left is chosen, however far the finger has gone.
    EXPECT_EQ(game().secondHighlightBlock(), game().grid->getBlock(6, 4));
    // Back on the first book there is no second one, so the release is not even an invalid swap.
    harness().moveTo(cell(7, 4), 3);
    harness().release();
    settle();
    EXPECT_EQ(board(), before);
    EXPECT_FALSE(shows("Invalid Swap"));
    expectInOrder();
}

TEST_F(BoardPlayTest, AnIdlePlayerIsShownASwapThatMatches) {
    start("word_count");
    tap("cell:0,0");
    // The hint has to appear between 4.5 and 5.5 seconds after the tap.
    wait(4.5);
    EXPECT_FALSE(swapHint());
    wait(1);
    ASSERT_TRUE(swapHint());

    const BlockList move = game().grid->suggestedMove;
    const Vec2 from = cell(move[0]->gridX, move[0]->gridY);
    const Vec2 to = cell(move[1]->gridX, move[1]->gridY);
    EXPECT_LT(glm::distance(ScreenQueries::centerOf(*swapHint()), (from + to) / 2.0f), 1);
    // It stands upright between two books of a column, and lies down between two of a row.
    EXPECT_EQ(swapHint()->localEulerAngles().z, move[0]->gridX == move[1]->gridX ? 0 : 90);
    harness().drag(from, to);
    settle();
    EXPECT_EQ(game().moves.size(), 1u);
}

TEST_F(BoardPlayTest, EveryBatchOfACascadeAfterTheFirstFeedsTheWildMeter) {
    launchOffline();
    settle();
    // Its first suggested swap clears three batches.
    run({"start", "word_count", "seed18"});
    settle();
    std::set<int> batchFrames;
    // The event comes once for each book. Books of one batch go in the same frame, so the number
    // of different frames is the number of batches.
    game().grid->blockDestroyed.add({UNOWNED, [&](BlockEventArgs) { batchFrames.insert(Time::frameCount()); }});
    // Looks for a move and leaves it in suggestedMove, which is read next.
    ASSERT_TRUE(game().grid->checkForMoves());
    const BlockList move = game().grid->suggestedMove;
    harness().drag(cell(move[0]->gridX, move[0]->gridY), cell(move[1]->gridX, move[1]->gridY));
    settle();
    EXPECT_EQ(batchFrames.size(), 3u);
    // Three batches give two points, because the first gives none.
    EXPECT_EQ(game().wildMeter->points(), 2);
    expectInOrder();
}

TEST_F(BoardPlayTest, HintsCanBeSwitchedOffButNotInATimedGame) {
    preferences().setInt("hintDelaySeconds", 0);
    start("timed");
    wait(6);
    EXPECT_TRUE(swapHint());

    // The type changes under the running game, and the timer is set again so that the wait starts
    // over under the new type.
    game().gameType = GameType::WORD_COUNT;
    game().setSwapHintTimer();
    wait(6);
    EXPECT_FALSE(swapHint());
}

TEST_F(BoardPlayTest, WritersBlockCostsNoTimeAndGivesNothing) {
    startAsTester("timed");
    // Between them, these draw each of the three ways of clearing the board.
    for (const int pattern : {0, 1, 2}) {
        std::uint64_t seed = 0;
        // Looks for a seed whose first draw is the wanted pattern. Testing a seed uses up that
        // draw, so the seed is set once more before the key is pressed.
        for (Common::seedRandom(seed); Common::random(0, 2) != pattern;) {
            Common::seedRandom(++seed);
        }
        const Words before = board();
        const float timeBefore = game().gameTimer->timeRemaining();
        Common::seedRandom(seed);
        key("W");
        wait(0.5);
        EXPECT_TRUE(shows("Writer's Block!"));
        // This is as busy as the screen gets.
        Harness::screenshot();
        EXPECT_LE(Renderer::drawCalls(), 30);
        settle();
        EXPECT_NE(board(), before);
        // The board takes far longer than a quarter of a second to clear and refill, so the clock
        // must have stood meanwhile.
        EXPECT_NEAR(game().gameTimer->timeRemaining(), timeBefore, 0.25);
        EXPECT_FALSE(game().isTimerPaused());
        EXPECT_EQ(state().getValue("rack", ""), "........");
        expectInOrder();
    }
}

TEST_F(BoardPlayTest, TheDeveloperKeysAreNoPlayersButATesters) {
    start("race");
    // With a length set, P would have a word to deal, as it does for a tester.
    game().setProgressiveWordLength(4);
    expectKeysIgnored();
}

TEST_F(BoardPlayTest, ATesterHasNoDeveloperKeysInAMatchOrALesson) {
    launchToMenu({{"badges", "1"}, {"balances", Dictionary{{"coins", 10000}}}});
    choose("text:Play");
    choose("node:Progressive Race");
    // Pipkin tells of the race first.
    while (dialogs().back() == "Pipkin Dialog") {
        wait(1);
        choose("node:Touch To Continue");
    }
    choose("node:Random Opponent");
    settle();
    // Without this, the keys could be ignored in some other kind of game and the test would still
    // pass.
    ASSERT_FALSE(game().matchId.empty());
    expectKeysIgnored();
    choose("node:Menu Button");
    choose("text:Abandon Game");
    choose("text:Yes");
    choose("text:Continue");
    settle();

    Pupil(*this).begin(1);
    ASSERT_TRUE(game().isFTUE());
    expectKeysIgnored();
}

TEST_F(BoardPlayTest, ATimedGameRunsFromTheEndOfItsIntroWarnsAndEnds) {
    start("timed");
    // The clock starts at about 180 seconds, so next to nothing may have run off during the intro.
    EXPECT_GT(game().gameTimer->timeRemaining(), 179);
    const AlphaFader& warning = *game().wordCountTimedUI->endGameWarning;

    game().gameTimer->setTimeElapsed(170);
    // About 8 seconds are left here, which is within the warning. The ten seconds added next lift
    // the clock to about 16 by the second check, which is outside it.
    wait(2);
    EXPECT_TRUE(warning.isActive());
    game().gameTimer->addSeconds(10);
    wait(2);
    EXPECT_FALSE(warning.isActive());

    // With the added ten seconds the game lasts 190, so half a second remains.
    game().gameTimer->setTimeElapsed(189.5f);
    wait(1);
    EXPECT_THAT(dialogs(), testing::ElementsAre("Game Over Dialog"));
}

TEST_F(BoardPlayTest, BenefitsGetTheirBooksNearestFirst) {
    start("word_count");
    const BlockGrid& grid = *game().grid;
    std::vector<int> columns;
    for (const Block* block : grid.getBlocksInRow(2, 4)) {
        columns.push_back(block->gridX);
    }
    // Columns at the same distance come in pairs, the lower one first.
    EXPECT_THAT(columns, testing::ElementsAre(4, 3, 5, 2, 6, 1, 7, 0, 8));
    EXPECT_TRUE(grid.getBlocksInColumn(grid.width(), 0).empty());
    // A corner has two neighbours beside it and one diagonally.
    EXPECT_EQ(grid.getAllAdjacentBlocks(*grid.getBlock(8, 0), true).size(), 3u);
}

TEST_F(BoardPlayTest, DevelopersCanHaveTheRacesWordAndTheFixedBoard) {
    startAsTester("race");
    game().setProgressiveWordLength(4);
    key("P");
    key("P");
    settle();
    // The second press must not add to the first word. The dots are the empty places of the eight.
    EXPECT_EQ(state().getValue("rack", ""), "ROLL....");

    game().fillGridWithTestBlocks(true);
    settle();
    std::string topRow;
    // Every column is further from -1 than the one before it, so nearest first means left to
    // right.
    for (const Block* block : game().grid->getBlocksInRow(5, -1)) {
        topRow += enumName(block->type).front();
    }
    EXPECT_EQ(topRow, "YRBCCGMGY");
    expectInOrder();
}

} // namespace
} // namespace brackwell
