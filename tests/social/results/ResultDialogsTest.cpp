/*
 * Plays games through the fixture's menu and bot helpers and checks what the result and high score
 * dialogs then say. The first two tests end or abandon a game and return through leave(), so that
 * the next step starts from the menu. The third plays nothing: it steers the server's answers with
 * spoil() and counts the requests that opening the dialog causes.
 */
#include "online/player/Friend.h"
#include "presentation/dialogs/Dialog.h"
#include "social/results/HighScoresDialog.h"
#include "support/WholeGameTest.h"

namespace brackwell {
namespace {

using testing::Contains;
using testing::SizeIs;

class ResultDialogsTest : public WholeGameTest {
protected:
    // Back at the menu, with nothing open.
    void leave() {
        choose("text:Continue");
        Dialog::killAllDialogs();
        settle();
    }
};

TEST_F(ResultDialogsTest, OnlyABetterResultIsCelebrated) {
    launchToMenu();
    // A race is won by the lower time. The order matters: 200 is the first result, 210 is slower,
    // and 190 beats 200.
    for (const auto& [seconds, isBest] : {std::pair{200.0f, true}, {210.0f, false}, {190.0f, true}}) {
        start("race");
        game().gameTimer->setTimeElapsed(seconds);
        game().endGame(false);
        wait(1.5);
        EXPECT_EQ(shows("New Best!"), isBest) << seconds;
        leave();
    }
}

TEST_F(ResultDialogsTest, TheBestWordCountGameCanBeWatchedFromTheHighScores) {
    launchToMenu();
    start("word_count");
    Bot(*this, Bot::Style::PLAIN).play(1);
    // Read while the game is still open, to compare with the position on which the replay ends.
    const Words played = GameRecord::position();
    const std::string score = std::to_string(game().score);
    abandon(*this);
    leave();

    HighScoresDialog::show(Friend::currentPlayer);
    settle();
    // Of the dialog's three results one now has a score, which leaves two unplayed.
    EXPECT_THAT(texts(), testing::AllOf(Contains(score), Contains("Just Now"), Contains("Not Played").Times(2)));
    tap("text:Watch");
    waitFor("text:Game Over");
    EXPECT_EQ(GameRecord::position(), played);
    leave();
    // Watching also ends in a finished game, but must not send a second result.
    EXPECT_THAT(requests("finishGame"), SizeIs(1));
}

TEST_F(ResultDialogsTest, HighScoresOfAnotherPlayerAreFetchedOnceAMinute) {
    launchToMenu();
    const FriendPtr other = Friend::findOrCreateNonFriend(JSON(Dictionary{{"player_id", makePlayer()}}));
    spoil("getHighScores", "error", -1);
    allowWarning("getHighScores");
    HighScoresDialog::show(other);
    settle();
    EXPECT_THAT(texts(), Contains("Unable to retrieve from server.").Times(3));
    choose("node:Close Button");

    // Until this line the request goes on failing.
    spoil("getHighScores", "error", 0);
    // More than a minute has passed, so the first opening below asks again. The second follows at
    // once and must not, hence one request for two openings.
    wait(61);
    const std::size_t asked = requests("getHighScores").size();
    for (int opening = 0; opening < 2; ++opening) {
        HighScoresDialog::show(other);
        settle();
        EXPECT_THAT(texts(), Contains("Not Played").Times(3));
        EXPECT_FALSE(shows("Watch"));
        choose("node:Close Button");
    }
    EXPECT_THAT(requests("getHighScores"), SizeIs(asked + 1));
}

} // namespace
} // namespace brackwell
