// A replay makes each move on a still board, so a player who is quicker than that must get the same outcome.
#include "game/Score.h"
#include "game/letters/LettersTest.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/scores/PlayedWord.h"

namespace brackwell {
namespace {

class HurriedMovesTest : public LettersTest {
protected:
    static void fill(CollectionMeter& meter) { meter.addPoints(meter.amountToArm); }
};

TEST_F(HurriedMovesTest, AWordWaitsForTheBonusThatIsOnItsWay) {
    startOffline("word_count", "LOLLYGAG");
    spell("LOLLYGAG");
    fill(*game().wordCountTimedUI->letterMultiplierMeter);
    tap("node:Play Word Button");
    tap("node:Play Word Button");
    tap("node:Recall Button");
    settle();
    ASSERT_EQ(game().playedWords.size(), 1u);
    EXPECT_THAT(game().playedWords[0].word, testing::HasSubstr("("));

    deal("A");
    spell("A");
    EXPECT_EQ(word(), "A.......") << "the screen takes touches again";
}

TEST_F(HurriedMovesTest, ATrashedTileWaitsForTheWordThatWillPayForIt) {
    startOffline("word_count", "QQQQQQQQ");
    game().setWordsRemaining(1);
    game().setTrashedTileCount(Score::TRASH_TILE_WORD_LOSS_COUNT - 1);
    fill(*game().wordCountTimedUI->wordsLeftMeter);
    move("rack:0", "trash");
    EXPECT_TRUE(shows("Trash Tile?"));
}

} // namespace
} // namespace brackwell
