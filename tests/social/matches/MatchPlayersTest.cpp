// The players of a match, their words and replays, and playing the same board again.
#include "common/encoding/PackedText.h"
#include "common/scene/Colors.h"
#include "common/text/Formatting.h"
#include "engine/text/Label.h"
#include "game/letters/dialogs/TopWordEntryLetterTile.h"
#include "online/player/Friend.h"
#include "presentation/dialogs/AlertDialog.h"
#include "social/matches/GamePlayerScoreListItem.h"
#include "social/matches/GamePlayerScoresDialog.h"
#include "support/ListsTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

// Holds the player and a rival, both signed up on the server before the app is launched. Matches
// are mostly finished there by id, so a test can choose the scores, words and replay that the
// dialogs will show.
class MatchPlayersTest : public ListsTest {
protected:
    void SetUp() override {
        // Set before a match is joined, so that the boards are known and a test can change the
        // seed later to tell an old board from a new one.
        server().control("configure", {{"matchSeed", "match"}});
        me = signUp();
        rival = makePlayer("Rival");
    }

    // The rival comes second, and so has the topmost "Words Button".
    Match winAgainstRival(const std::string& rivalWord = "INK", const std::string& rivalReplay = "",
                          GameType type = GameType::WORD_COUNT) {
        const Match match = join(me, type);
        join(rival, type);
        // In a race the score is a time and the lower one wins: 1000 beats 1234 there, while
        // elsewhere 2000 is needed to beat it.
        finish(me, match, type == GameType::PROGRESSIVE_RACE ? 1000 : 2000);
        finish(rival, match, 1234, rivalWord, rivalReplay);
        return match;
    }

    void openPlayersFromHistory() {
        choose("node:History Button");
        choose("node:Players Button");
    }

    std::string me;
    std::string rival;
};

TEST_F(MatchPlayersTest, TheLoserReadsTheWinnersWordsWatchesTheReplayAndAsksForARematch) {
    const std::string winnerId = signUp("winner", {{"name", "Winnie"}});
    // The winner plays in a process of its own, as the replay to be watched has to come from real
    // moves.
    DriverProcess& winner = launchProcess("winner");
    launch();
    joinMatch(*this);
    joinMatch(winner);
    // Taken before a word is played, to be compared with the board of the rematch.
    const Words openingPosition = GameRecord::position();
    winner.run({"bot", "plain", "2"});
    // Read before the game is abandoned; the replay must arrive at the same score.
    const int winningScore = winner.state().getValue("score", 0);
    for (DriverOperations* app : std::initializer_list<DriverOperations*>{&winner, this}) {
        abandon(*app);
        app->choose("text:Continue");
    }

    openPlayersFromHistory();
    // The bot played two words and this player none, so this caption picks out the winner's row.
    choose("text:Words: 2");
    EXPECT_THAT(texts(), IsSupersetOf({"Score: " + Common::formatNumber(winningScore), std::string("2 Words Played")}));
    choose("text:Watch Replay");
    ASSERT_TRUE(harness().stepUntil([] { return game().isGameOver; }, 300));
    EXPECT_EQ(game().score, winningScore);
    EXPECT_EQ(game().replayFriend, Friend::find(winnerId));
    choose("text:Continue");

    // A match with a fresh board would now get a different one, so an equal opening position
    // proves that the rematch took over the old seed.
    server().control("configure", {{"matchSeed", "another"}});
    openPlayersFromHistory();
    choose("text:rematch Winnie");
    choose("node:Start Challenge");
    EXPECT_EQ(GameRecord::position(), openingPosition);
    // Two joins at the start, one from each process, and the challenge.
    ASSERT_THAT(requests("joinMatch"), SizeIs(3));
    EXPECT_EQ(requests("joinMatch").back().getValue("challengePlayerId", ""), winnerId);
}

TEST_F(MatchPlayersTest, OtherResultsStaySecretUntilTheMatchIsOverAndShowAsSoonAsItIs) {
    const std::string slow = makePlayer("Slow");
    // Tier 2 makes a match of three, which stays open until the slow player finishes.
    const Match match = join(me, GameType::TIMED, 2);
    join(rival, GameType::TIMED, 2);
    join(slow, GameType::TIMED, 2);
    finish(me, match, 777);
    finish(rival, match, 888);
    launch();
    waitOutToasts();
    choose("node:History Button");
    choose("node:Pending Tab");
    choose("node:Players Button");
    EXPECT_THAT(texts(), IsSupersetOf({"3 Players", "Words: 1", "Words: ???", "???"}));
    EXPECT_FALSE(shows("888") || shows("solo"));
    const Words firstOpening = texts();
    // Hidden words can be tapped, but must not be asked for.
    choose("text:Words: ???");
    EXPECT_THAT(requests("getWordsPlayed"), SizeIs(0));

    closeDialog();
    choose("node:Players Button");
    // Reopened, the dialog shows the same texts from the reply it already had, without a second
    // request.
    EXPECT_EQ(texts(), firstOpening);
    EXPECT_THAT(requests("getPlayerScores"), SizeIs(1));
    closeDialog();
    closeDialog();

    finish(slow, match, 999);
    // The app is left to learn of the result by itself. The scores kept from the pending match
    // must not be used again, or 888 and 999 would stay hidden.
    wait(31);
    waitOutToasts();
    choose("node:Inbox Button");
    choose("text:Players");
    EXPECT_THAT(texts(), IsSupersetOf({"888", "999", "rematches are only for matches of two players"}));
    // With three players the button starts nothing and leaves the dialog open.
    choose("node:Rematch Button");
    EXPECT_EQ(dialogs().back(), "Game Player Scores Dialog");
}

TEST_F(MatchPlayersTest, WordsShowTheirBonusLettersAndAreFetchedOnce) {
    // Round brackets mark the A, shown in 0000ff, and square ones the T, shown in 009900. The
    // marks themselves get no tiles, so four are expected.
    winAgainstRival("C(A)[T]S");
    launch();
    waitOutToasts();
    openPlayersFromHistory();
    choose("node:Words Button");
    std::vector<std::pair<std::string, Color>> tiles;
    for (const TopWordEntryLetterTile* tile : rows<TopWordEntryLetterTile>()) {
        tiles.emplace_back(tile->label->text(), tile->label->color);
    }
    const auto letter = [](std::string text, const char* hex) { return std::pair(text, Common::colorFromHex(hex)); };
    EXPECT_THAT(
        tiles, ElementsAre(letter("C", "000000"), letter("A", "0000ff"), letter("T", "009900"), letter("S", "000000")));
    EXPECT_THAT(texts(), IsSupersetOf({"Score: 1,234", "1.50X"}));

    closeDialog();
    closeDialog();
    choose("node:Players Button");
    choose("node:Words Button");
    EXPECT_TRUE(shows("1 Words Played"));
    // Closing both dialogs and coming back shows the words again from the first reply.
    EXPECT_THAT(requests("getWordsPlayed"), SizeIs(1));
}

TEST_F(MatchPlayersTest, OnlyASoundReplayOfAWordCountGameIsOffered) {
    const std::string sound = PackedText::pack(R"({"random_hash":"abc","moves":[]})");
    // The hash alone is as long as the size limit, so with the JSON around it the text is over.
    const std::string huge =
        PackedText::pack(R"({"random_hash":")" + std::string(PackedText::DEFAULT_MAX_SIZE, 'a') + R"(","moves":[]})");
    struct Case {
        GameType type;
        std::string replay;
        bool isOffered;
    };
    launch();
    // After the sound one come a packed text cut short, JSON that breaks off, JSON without its
    // hash, one that is too big, and a sound replay of the wrong game type.
    for (const auto& [type, replay, isOffered] : {Case{GameType::WORD_COUNT, sound, true},
                                                  {GameType::WORD_COUNT, sound.substr(0, 20), false},
                                                  {GameType::WORD_COUNT, PackedText::pack("{\"moves\":["), false},
                                                  {GameType::WORD_COUNT, PackedText::pack("{\"moves\":[]}"), false},
                                                  {GameType::WORD_COUNT, huge, false},
                                                  {GameType::PROGRESSIVE_RACE, sound, false}}) {
        settle();
        GamePlayerScoresDialog::show(winAgainstRival("INK", replay, type).id, true, type, "");
        choose("node:Words Button");
        // A bad replay costs only its button: the score, or 1234 hundredths as 00:12.34 in a race,
        // must still be shown.
        EXPECT_TRUE(shows(type == GameType::WORD_COUNT ? "Score: 1,234" : "Time: 00:12.34"));
        EXPECT_EQ(shows("1.50X"), type == GameType::WORD_COUNT);
        EXPECT_EQ(shows("Watch Replay"), isOffered) << replay.substr(0, 40);
        Dialog::killAllDialogs();
    }
}

TEST_F(MatchPlayersTest, AFailedOrLateReplyClosesOnlyItsOwnDialog) {
    const Match match = winAgainstRival();
    launch();
    // Puts an alert in the place of the dialog that is waiting for a reply. When the reply comes,
    // a dialog that closed the topmost one would take the alert with it.
    const auto replaceAllWithAnAlert = [&] {
        Dialog::killAllDialogs();
        AlertDialog::showAlert("Something else");
        settle();
        EXPECT_THAT(dialogs(), ElementsAre("Alert Dialog"));
        Dialog::killAllDialogs();
    };
    spoil("getPlayerScores");
    openPlayersFromHistory();
    // With nothing else changed, the failure closes the players' dialog and leaves the history it
    // was opened from.
    EXPECT_THAT(dialogs(), ElementsAre("Game History Dialog"));

    spoil("getPlayerScores");
    GamePlayerScoresDialog::show(match.id, true, GameType::WORD_COUNT, match.seed);
    replaceAllWithAnAlert();

    openPlayersFromHistory();
    spoil("getWordsPlayed");
    choose("node:Words Button");
    EXPECT_THAT(dialogs(), ElementsAre("Game History Dialog", "Game Player Scores Dialog"));

    // Called directly and not tapped through choose, so that the reply is still on its way when
    // the dialogs are killed.
    rows<GamePlayerScoreListItem>().at(0)->wordsClicked();
    replaceAllWithAnAlert();
}

TEST_F(MatchPlayersTest, TheBoardCanBePlayedAgainAloneButNotDuringAnotherGame) {
    const Match match = winAgainstRival();
    launch();
    waitOutToasts();
    GamePlayerScoresDialog::show(match.id, true, GameType::WORD_COUNT, "");
    settle();
    EXPECT_FALSE(shows("solo")) << "a game without a seed would cascade for ever";
    closeDialog();

    openPlayersFromHistory();
    choose("node:Solo Button");
    ASSERT_TRUE(Game::isInProgress);
    // The solo game takes its seed from the finished match, and no match is joined for it.
    EXPECT_EQ(GameRecord::replay().getValue("random_hash", ""), match.seed);
    EXPECT_THAT(requests("joinMatch"), SizeIs(0));

    choose("node:Menu Button");
    choose("node:History Shortcut");
    choose("node:Players Button");
    // Both buttons are tried in the same dialog, so the first refusal must leave it open for the
    // second.
    for (const char* button : {"node:Solo Button", "node:Rematch Button"}) {
        choose(button);
        EXPECT_TRUE(shows("Please finish the current game before starting a new game."));
        choose("text:OK");
    }
}

TEST_F(MatchPlayersTest, AnOfflineGameEndsWithItsOwnWords) {
    launchOffline();
    start("timed");
    // One word is played with no server to ask, so the details have to come from the app's own
    // record of the game.
    Bot(*this, Bot::Style::PLAIN).play(1);
    abandon(*this);
    choose("text:Words");
    EXPECT_THAT(dialogs(), ElementsAre("Game Over Dialog", "Game Details Dialog"));
    EXPECT_TRUE(shows("1 Words Played"));
}

} // namespace
} // namespace brackwell
