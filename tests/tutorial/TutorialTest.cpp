/*
 * Plays the two tutorial lessons in the running game and checks the prompts, the board, the meters
 * and the lesson number kept on the server. A typical test calls begin, lets the pupil play up to
 * a known prompt with playUntil, does something the lesson did not ask for, and then checks that
 * the script goes on, ends or starts over as it should. Prompts are compared by their first words,
 * so a change to the wording of a page can break tests that have nothing to do with it.
 */
#include "bot/Pupil.h"
#include "engine/render/Canvas.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Rack.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/player/PlayerData.h"
#include "presentation/sound/Sound.h"
#include "support/ScenarioTest.h"
#include "tutorial/FTUE.h"

#include <fmt/core.h>

#include <random>

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class TutorialTest : public ScenarioTest {
protected:
    // Neither accessor checks its pointers: a game must exist before game() is used, and its ftue
    // and stage as well before stage() is.
    static Game& game() { return *Game::instance; }
    static LessonStage& stage() { return *game().ftue->stage; }

    void begin(int lesson) {
        launchOffline();
        pupil.begin(lesson);
    }

    // Goes on for as long as Pipkin's dialog is the only one open. It does nothing if there is
    // none, and it stops as soon as another dialog takes its place, so callers may use it without
    // knowing how many pages there are.
    static void turnPages(DriverOperations& app) {
        for (app.settle(); app.dialogs() == Words{"Pipkin Dialog"};) {
            app.waitFor("node:Touch To Continue");
            app.choose("node:Touch To Continue");
        }
    }

    static void startNextLesson(DriverOperations& app) {
        app.choose("text:LEARN TO PLAY");
        turnPages(app);
    }

    // The first words of each page.
    Words takeLesson() {
        // A fresh Pupil plays the lesson to its end and reports each page as it goes. Cutting the
        // text to 16 characters is why the expected pages break off in the middle of a word, as in
        // "Swap books to al".
        Words pages;
        Pupil(*this).finish([&](const std::string& text) {
            EXPECT_TRUE(Sound::isVoiceSpeaking()) << text;
            pages.push_back(text.substr(0, 16));
        });
        turnPages(*this);
        return pages;
    }

    // Reads the rack again for each letter, because the previous drag may have changed it. With
    // the rack "IDANVCGE", the word "IN" begins with a drag from rack:0 to word:0. The rack must
    // hold all the letters: find returns npos for a missing one, and the drag would then name no
    // real slot.
    void layOut(const std::string& word) {
        for (std::size_t index = 0; index < word.size(); ++index) {
            drag(fmt::format("rack:{0}", state().getValue("rack", "").find(word[index])),
                 fmt::format("word:{0}", index));
        }
    }

    void spell(const std::string& word) {
        layOut(word);
        choose("node:Play Word Button");
    }

    // In place of the tiles that are held.
    void deal(const std::string& letters) {
        // The tiles are made directly instead of being won by a match, so the possible words and
        // the notice of a full rack are brought up to date explicitly, once the new tiles have
        // settled.
        game().letterRack->reset(false);
        game().createCheatLetters(letters);
        settle();
        game().refreshPossibleWords();
        game().setMaxTilesNotification();
        settle();
    }

    // Asks the server's own record and not the client's copy, so a test also proves that the
    // progress was sent. A player without the entry counts as 0.
    int lessonOnServer() { return playerOnServer(PlayerData::playerId).getValue("ftueNumber", 0); }

    Pupil pupil{*this};
};

TEST_F(TutorialTest, LeadsANewPlayerFromTheIntroToThePlayButton) {
    launch();
    settle();
    EXPECT_TRUE(shows("I'm Pipkin, the librarian."));
    turnPages(*this);

    startNextLesson(*this);
    EXPECT_THAT(takeLesson(),
                ElementsAre("Swap books to al", "When one of the ", "You can also swa", "Keep collecting ",
                            "When your rack h", "Drag letters fro", "Each word you sp", "Matching green b",
                            "Place your highe", "Matching yellow ", "Keep spelling wo"));
    EXPECT_EQ(lessonOnServer(), 2);

    startNextLesson(*this);
    // The order of these pages is left open, unlike in lesson one, but each must still come
    // exactly once and no other may appear.
    EXPECT_THAT(takeLesson(), testing::UnorderedElementsAre("Matching red boo", "Go ahead and mat", "Now that the red",
                                                            "Matching blue bo", "Now that the blu", "Removing ANY boo",
                                                            "As a reminder, w", "Drag letters fro", "Now that the lov",
                                                            "Sometimes when n", "Combos fill the ", "Keep matching bo",
                                                            "Now that you hav", "Letters that are", "Sometimes your r",
                                                            "You can trash a ", "Try dragging a l"));
    EXPECT_EQ(lessonOnServer(), 3);

    // The first press leads to the question for a name, and the new game dialog opens on the
    // second press, after the name has been entered.
    choose("node:Play Button");
    EXPECT_TRUE(shows("Please enter your name"));
    turnPages(*this);
    tap("node:Player Name");
    type("Marian");
    key("Return");
    turnPages(*this);
    choose("node:Play Button");
    EXPECT_THAT(dialogs(), ElementsAre("New Game Simple Dialog"));
}

TEST_F(TutorialTest, LessonOnesSwapsFillTheRackAndEachMultiplierExactly) {
    begin(1);
    pupil.playUntil("When your rack has 8");
    EXPECT_EQ(state().getValue("rack", ""), "IDANVCGE");

    const WordCountTimedTypeUI& panel = *game().wordCountTimedUI;
    // Reads the points as soon as the meter turns active from being full, before settle lets the
    // game run on and the meter change again. The wait is bounded by 5, and its result is not
    // checked, so a meter that never fills shows up as a wrong number of points.
    const auto pointsAfterSwap = [&](const std::string& from, const std::string& to, const CollectionMeter& meter) {
        drag(from, to);
        harness().stepUntil([&] { return meter.isActiveFromFull(); }, 5);
        const int points = meter.points();
        settle();
        return points;
    };
    pupil.playUntil("Matching green");
    EXPECT_EQ(pointsAfterSwap("cell:2,3", "cell:1,3", *panel.letterMultiplierMeter), 6);
    EXPECT_EQ(game().wordRack->getBonusCount(), 1);
    pupil.playUntil("Matching yellow");
    EXPECT_EQ(pointsAfterSwap("cell:3,3", "cell:3,4", *panel.wordMultiplierMeter), 3);
    // The swaps filled the meters with 6 and 3 points. By now both ask for the same amount, and
    // for more than 6, so the small amounts of the lesson no longer apply.
    EXPECT_EQ(panel.letterMultiplierMeter->amountToArm, panel.wordMultiplierMeter->amountToArm);
    EXPECT_GT(panel.wordMultiplierMeter->amountToArm, 6);
}

TEST_F(TutorialTest, OnlyTheTaughtPairCanBeSwappedAndTheHandComesBack) {
    begin(1);
    const Words board = state().getStringArray("board");
    // Three swaps that the prompt does not ask for. The first matters most: it would make a match,
    // so an unchanged board shows that it was refused and not merely undone for want of one.
    drag("cell:2,3", "cell:2,4"); // would match
    drag("cell:4,5", "cell:4,4");
    drag("cell:6,5", "cell:5,5");
    settle();
    EXPECT_EQ(state().getStringArray("board"), board);
    EXPECT_THAT(Pupil::pipkinText(), StartsWith("Swap books"));
    // The touches have put the hand away, and it must return by itself after a short time without
    // input.
    EXPECT_FALSE(stage().isHandShowing());
    wait(2);
    EXPECT_TRUE(stage().isHandShowing());
}

TEST_F(TutorialTest, AMeterPromptPutAwayByATouchOnTheBoardComesBack) {
    begin(2);
    pupil.playUntil("Now that the red");
    // The touch puts away both the prompt and the hand. After two idle seconds both must be back
    // with the same text, and the step must still be playable, which the last playUntil proves.
    tap("cell:0,0");
    settle();
    EXPECT_EQ(Pupil::pipkinText(), "");
    EXPECT_FALSE(stage().isHandShowing());
    wait(2);
    EXPECT_THAT(Pupil::pipkinText(), StartsWith("Now that the red"));
    EXPECT_TRUE(stage().isHandShowing());
    pupil.playUntil("Matching blue");
}

TEST_F(TutorialTest, SwipingThroughEveryAnimationDoesNotSpoilLessonOnesBoard) {
    begin(1);
    // The top hint appears when the script has nothing more to teach, so its node serves as the
    // end of the loops below.
    const auto isScriptOver = [] { return ScreenQueries::activeNode("Top Hint") != nullptr; };
    while (!isScriptOver()) {
        // Pages that wait for a touch are left to the pupil. Past this point a swap is being asked
        // for, so handFrom and handTo can be dereferenced.
        if (game().isFrozen || ScreenQueries::activeNode("Continue Prompt")) {
            pupil.takeTurn();
            continue;
        }
        const std::string page = Pupil::pipkinText();
        harness().drag(ScreenQueries::centerOf(*stage().handFrom), ScreenQueries::centerOf(*stage().handTo));
        // Swipes on while the prompt is empty or still the old one, so that the swipes fall into
        // the animations between two steps. The limit of 100 turns a script that no longer moves
        // into a failure instead of an endless loop.
        for (int swipes = 0; !isScriptOver() && (Pupil::pipkinText().empty() || Pupil::pipkinText() == page);
             ++swipes) {
            ASSERT_LT(swipes, 100) << page;
            drag("cell:4,1", "cell:4,2"); // would match, once the rack is full
        }
        settle();
    }
    // The same multiplier as after a lesson with an unasked word: the extra swipes have neither
    // added to it nor kept it from being earned.
    EXPECT_EQ(game().wordMultiplier, 1.5f);
}

// The name becomes part of the test's name, so it may hold only letters and digits. The text in
// during need not open a page: no page of lesson one begins with "square shape". The word must be
// spellable from the rack at that moment.
struct WordCase {
    const char* name;
    const char* during;
    const char* word;
};

class UnaskedWordTest : public TutorialTest, public testing::WithParamInterface<WordCase> {};

TEST_P(UnaskedWordTest, DoesNotStopLessonOne) {
    begin(1);
    pupil.playUntil(GetParam().during);
    spell(GetParam().word);
    pupil.playUntil("Keep spelling");
    EXPECT_EQ(game().wordMultiplier, 1.5f);
    pupil.finish();
    EXPECT_TRUE(shows("Congratulations!"));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, UnaskedWordTest,
                         testing::Values(WordCase{"InASwapStep", "square shape", "AID"},
                                         WordCase{"OfTwoLettersOnly", "When your rack has 8", "IN"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(TutorialTest, AWordPlayedByThePageTurningTouchCounts) {
    begin(1);
    pupil.playUntil("Keep collecting");
    // The word is laid out but not played, and stays in place while the swap below carries the
    // lesson to the next page.
    layOut("AID");
    drag("cell:4,4", "cell:4,5");
    pupil.playUntil("When your rack has 8");
    // This one touch both turns the page and plays the word. The script must therefore skip "Drag
    // letters from", which normally comes between these two pages, and go straight on to the one
    // about the word.
    choose("node:Play Word Button");
    wait(0.1);
    EXPECT_THAT(Pupil::pipkinText(), StartsWith("Each word you spell"));
}

TEST_F(TutorialTest, AFullRackWithoutAWordBringsOutTheTrash) {
    begin(2);
    pupil.playUntil("Matching blue");
    pupil.takeTurn();
    EXPECT_FALSE(game().trash->isActive());
    // Eight tiles fill the rack, and no word can be made of them. The reminder must come up at
    // once, and the trash, inactive until now, must accept a tile so that the lesson can go on.
    deal("VVVVQQCC");
    EXPECT_THAT(Pupil::pipkinText(), StartsWith("As a reminder"));
    pupil.takeTurn();
    drag("rack:0", "trash");
    settle();
    EXPECT_FALSE(game().isFrozen);
    pupil.playUntil("Now that the blue");
}

TEST_F(TutorialTest, SpellingAwayTheTilesThatWereToBeTrashedEndsLessonTwo) {
    begin(2);
    pupil.playUntil("You can trash");
    // Playing both tiles as a word leaves nothing to drag to the trash. The step must take that as
    // done instead of waiting for a tile that is gone.
    deal("OX");
    pupil.playUntil("Try dragging");
    spell("OX");
    EXPECT_TRUE(shows("You have completed the lessons."));
}

class FumblingTest : public TutorialTest, public testing::WithParamInterface<unsigned> {};

// Between its proper moves, the pupil drags anything anywhere, and does not wait for the game.
TEST_P(FumblingTest, NeverLeavesALessonStuck) {
    // An odd seed plays lesson one and an even one lesson two, so the seeds 1 and 2 cover both.
    // The same seed drives the drags and the pupil, which lets a failure be repeated.
    const unsigned seed = GetParam();
    begin(seed % 2 == 1 ? 1 : 2);
    std::mt19937 random(seed);
    const auto anywhere = [&] {
        // One column serves all four kinds of target. Column 5, for instance, offers a cell in
        // that column, rack:5, word:5 and, since 5 % 4 is 1, meter:column.
        const auto column = random() % 8;
        const Words targets{fmt::format("cell:{0},{1}", column, random() % 6), fmt::format("rack:{0}", column),
                            fmt::format("word:{0}", column),
                            Words{"meter:row", "meter:column", "meter:bomb", "trash"}[column % 4]};
        return targets[random() % targets.size()];
    };

    Pupil fumbler(*this, seed);
    // Getting out of this loop is the real test, as it ends only with the game. The game can end
    // after any single drag, hence the repeated checks before touching it again.
    while (!game().isGameOver) {
        fumbler.takeTurn();
        for (int count = 0; count < 4 && !game().isGameOver; ++count) {
            // Drawn in a statement of its own: the order in which arguments are evaluated is
            // unspecified, and two draws inside one call could make a seed mean different moves on
            // different compilers.
            const std::string from = anywhere();
            drag(from, anywhere());
        }
        if (!game().isGameOver) {
            choose("node:Recall Button");
            wait(0.1);
        }
    }
    EXPECT_THAT(dialogs(), ElementsAre("Pipkin Dialog"));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, FumblingTest, testing::Values(1u, 2u));

TEST_F(TutorialTest, ALessonThatWasLeftStartsAgainAndLeavesNothingBehind) {
    launchToMenu({{"ftueNumber", 2}});
    startNextLesson(*this);
    pupil.playUntil("Go ahead and match");
    choose("node:Menu Button");
    choose("text:Abandon");
    choose("text:Yes");
    EXPECT_FALSE(Game::isInProgress);
    EXPECT_FALSE(shows("Go ahead and match"));
    EXPECT_FALSE(ScreenQueries::activeNode("Darkener"));
    // A saved game left here could be taken up again at the next launch. The lesson has to begin
    // anew, which the first page of lesson two confirms below.
    EXPECT_EQ(pref("game_in_progress"), std::nullopt);

    startNextLesson(*this);
    EXPECT_THAT(Pupil::pipkinText(), StartsWith("Matching red books"));
}

TEST_F(TutorialTest, ALessonThatWasKilledAfterItsFirstWordStartsAgain) {
    DriverProcess& firstRun = launchProcess("main");
    turnPages(firstRun);
    startNextLesson(firstRun);
    firstRun.run({"pupil", "Matching green"});
    // Without a scored word the rest would prove nothing, as there would be no progress to throw
    // away. The score is asked of the other process, since game() knows only this one.
    ASSERT_GT(firstRun.state().getValue("score", 0), 0);
    firstRun.pause();
    firstRun.kill();

    launch();
    settle();
    EXPECT_FALSE(Game::isInProgress);
    startNextLesson(*this);
    EXPECT_THAT(Pupil::pipkinText(), StartsWith("Swap books"));
}

TEST_F(TutorialTest, AGameThatEndsInTheMiddleOfAStepEndsTheScript) {
    begin(1);
    pupil.playUntil("Matching green");
    choose("node:Menu Button");
    choose("text:Abandon");
    choose("text:Yes");
    // Abandoning the game closes the lesson with the usual congratulations, and the unfinished
    // step must not leave its prompt or its hand behind.
    EXPECT_TRUE(shows("Congratulations!"));
    EXPECT_EQ(Pupil::pipkinText(), "");
    EXPECT_FALSE(stage().isHandShowing());
}

TEST_F(TutorialTest, ResettingItInTheSettingsBringsBackTheIntroAndLessonOne) {
    launchToMenu();
    choose("node:Settings Button");
    choose("text:Reset Tutorial");
    choose("text:Yes");
    EXPECT_TRUE(shows("I'm Pipkin, the librarian."));
    EXPECT_EQ(lessonOnServer(), 1);
    turnPages(*this);
    startNextLesson(*this);
    EXPECT_THAT(Pupil::pipkinText(), StartsWith("Swap books"));
}

class TextBoxTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(TextBoxTest, NeverCoversWhatIsLitOrLeavesTheScreen) {
    begin(GetParam());
    pupil.finish([&](const std::string& text) {
        // A tall screen with a notch, a wide one and a plain narrow one, tried on each page. Only
        // the first entry names std::array; the others take their type from it. The last size
        // stays in force while the pupil plays on to the next page.
        for (const auto& [width, height, notch] : {std::array{540, 1170, 48}, {768, 1024, 0}, {540, 960, 0}}) {
            harness().resize(width, height, notch);
            harness().step(4);
            const Rect box = stage().shownBox()->node().worldRect();
            EXPECT_EQ(stage().litAreaWithin(box), 0) << height << ": " << text;
            // World coordinates have their origin in the middle of the screen, so the edge further
            // from it decides. On a canvas 1000 high, a box from -520 to 300 gives 520, which is
            // more than 500 and fails.
            EXPECT_LE(std::max(box.max().y, -box.min().y), Canvas::size().y / 2) << height << ": " << text;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TextBoxTest, testing::Values(1, 2));

} // namespace
} // namespace brackwell
