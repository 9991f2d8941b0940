/*
 * Checks how letters get into a row by keys and by dragging, and when a row may be submitted. The
 * fixture starts a game before each test, so the first row is empty and ready. Boxes are addressed
 * as column, then row, both from 0, and the expected marks follow from the answer QUILL.
 */
#include "WordGuessTest.h"
#include "wordguess/grid/WordGuessKeyboardKey.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WordGuessInput : public WordGuessTest {
protected:
    void SetUp() override {
        WordGuessTest::SetUp();
        launchToMenu();
        start();
    }

    void erase(int count) {
        for (int i = 0; i < count; ++i) {
            tap("node:Backspace Key");
        }
    }

    // The key must be on screen, as the node and its component are used without a check.
    static LetterState stateOfKey(const std::string& letter) {
        return ScreenQueries::activeNode("Key " + letter)->getComponent<WordGuessKeyboardKey>()->state();
    }
};

TEST_F(WordGuessInput, OnlyAWholeNewWordIsSubmittedAndKeysKeepTheirBest) {
    // Erasing in an empty row does nothing, and a sixth letter is dropped: of six Zs five are
    // written, and erasing one leaves four. Neither the unknown word, the four letters of BUIL nor
    // the repeated BUILD may use up a row, so one marked row remains.
    erase(1);
    guess({"ZZZZZZ"});
    erase(1);
    EXPECT_THAT(rows(), ElementsAre("ZZZZ "));
    erase(4);
    guess({"BUIL"});
    EXPECT_THAT(marks(), IsEmpty());
    guess({"D", "BUILD"});
    EXPECT_THAT(marks(), SizeIs(1));

    erase(5);
    guess({"EQUAL", "LIMBS"});
    // LIMBS has its L in the wrong place, but BUILD and EQUAL had one in the right place, and a
    // key never falls back to a lesser state. Z was typed but never accepted, so it stays unknown.
    EXPECT_EQ(stateOfKey("L"), LetterState::CORRECT);
    EXPECT_EQ(stateOfKey("Q"), LetterState::MISPLACED);
    EXPECT_EQ(stateOfKey("B"), LetterState::MISSING);
    EXPECT_EQ(stateOfKey("Z"), LetterState::UNKNOWN);
}

TEST_F(WordGuessInput, DraggedLettersAreWrittenSwappedCopiedAndErased) {
    guess({"STARE"});
    struct Step {
        const char* from;
        const char* to;
        const char* row;
    };
    // Each step starts from the row the step before left behind, so their order matters. Letters
    // from the submitted row are copied, those within the current row change places, and a
    // submitted or a later row takes nothing.
    for (const Step& step : std::initializer_list<Step>{
             {"node:Key Q", "box:2,1", "  Q  "},
             {"box:1,0", "box:0,1", "T Q  "},
             {"box:0,1", "box:2,1", "Q T  "},
             {"node:Key A", "box:0,0", "Q T  "},
             {"node:Key A", "box:0,2", "Q T  "},
             {"box:4,0", "box:4,1", "Q T E"},
             {"box:0,1", "box:0,0", "  T E"},
             {"node:Backspace Key", "box:2,1", "    E"},
         }) {
        drag(step.from, step.to);
        EXPECT_THAT(rows(), ElementsAre("STARE", step.row)) << step.from << " to " << step.to;
    }
    press("AB");
    // AB fills the first two boxes beside the E that was left over; dropping the E outside the
    // grid erases it.
    drag("box:4,1", "node:Menu Button");
    EXPECT_THAT(rows(), ElementsAre("STARE", "AB   "));
}

TEST_F(WordGuessInput, ARowThatIsBeingRevealedIsNeitherChangedNorSubmittedAgain) {
    run({"guess", "STARE"});
    erase(1);
    press("T");
    tap("node:Enter Key");
    drag("node:Key Q", "box:4,0");
    // Comes after the four inputs on purpose: if the reveal is still running now, it was running
    // during all of them.
    ASSERT_TRUE(WordGuess::instance->isRevealing());
    settle();
    EXPECT_THAT(rows(), ElementsAre("STARE"));
    EXPECT_THAT(JSON(pref("game_in_progress").value()).getStringArray("guesses"), ElementsAre("STARE"));
}

TEST_F(WordGuessInput, TheSubmitHintWaitsLongerWithUseAndStopsAfterTwoRows) {
    const auto isHintedAfter = [&](double seconds) {
        wait(seconds);
        return shows("to submit your guess");
    };
    press("STARE");
    EXPECT_FALSE(isHintedAfter(2.8));
    EXPECT_TRUE(isHintedAfter(0.4));
    EXPECT_EQ(pref("word_guess_hint_count"), "1");
    choose("node:Enter Key");

    // The hint came after about 3 seconds at first. With a stored count of 6 it must take about 6,
    // that is between 5.8 and 6.2.
    preferences().setInt("word_guess_hint_count", 6);
    press("LOGIC");
    EXPECT_FALSE(isHintedAfter(5.8));
    EXPECT_TRUE(isHintedAfter(0.4));
    choose("node:Enter Key");

    press("BUILD");
    EXPECT_FALSE(isHintedAfter(11));
}

} // namespace
} // namespace brackwell
