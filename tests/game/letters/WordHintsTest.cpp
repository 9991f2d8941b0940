/*
 * Checks word hints against a test server and the spending of wilds. The word list is cut down to
 * BOOK and OX, so the best word and its points are known beforehand. A hint stops the clock, is
 * paid for on the server, and then either lays a word out on the slots or explains why it failed.
 * The tests therefore compare the balance in the app with that on the server, and check that the
 * clock runs again afterwards. WildTest needs no server and changes tiles by hand.
 */
#include "LettersTest.h"
#include "common/encoding/PackedText.h"
#include "engine/text/Label.h"
#include "game/letters/WordList.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WordHintsTest : public LettersTest {
protected:
    void startOnline(std::string_view letters) {
        // The server is set up before the launch that first contacts it.
        server().control("configure", {{"newPlayerFtueNumber", 3}});
        launch();
        settle();
        // Replaces the known words, and so has to come before the game and its letters.
        WordList::addWordsFromStartup(99, PackedText::pack("BOOK\nOX"));
        start("timed", letters);
    }

    void askForHint() {
        choose("node:Word Hint Button");
        choose("text:Yes");
    }
};

TEST_F(WordHintsTest, LaysOutTheChosenWordOnItsBestSlotsAndSpendsTheCheapestTile) {
    startOnline("");
    game().setWilds(1);
    deal("BOKQQQIQ");
    // The triple bonus on slot 6 decides the place: BOOK on slots 3 to 6 puts K on it. Without a
    // bonus the word is worth 10, as the next test shows, and tripling K makes it 20.
    addBonus(6, BonusTile::Type::TL);
    // A tile left on the word rack mustn't block the hint. The Q goes back to the rack when the
    // word is laid out.
    move("rack:3", "word:5");
    const auto hints = PlayerData::getBalance(PlayerStat::hints);

    askForHint();
    waitFor("text:20 Points");
    EXPECT_TRUE(game().isTimerPaused());
    choose("node:Highest Scoring Word");

    EXPECT_EQ(word(), "...BOOK.");
    EXPECT_EQ(rack(), "Q...QQ.Q");
    EXPECT_TRUE(game().wordRack->tileAt(5)->isWild());
    EXPECT_EQ(game().wordCountTimedUI->wordScoreLabel->text(), "20");
    EXPECT_EQ(game().wilds(), 0);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::hints), hints - 1);
    EXPECT_FALSE(game().isTimerPaused());
    EXPECT_FALSE(game().wordHintButton->isActive());
}

TEST_F(WordHintsTest, AWildTileTakesTheMissingLetterBeforeAWildIsSpent) {
    startOnline("");
    game().setWilds(2);
    deal("BOKQQQIQ");
    game().setLetterTileWild(*game().letterRack->tileAt(7), "Z", false);
    ASSERT_EQ(game().wilds(), 1);

    askForHint();
    waitFor("text:10 Points");
    choose("node:Highest Scoring Word");

    EXPECT_EQ(word(), "BOOK....");
    EXPECT_TRUE(game().wordRack->tileAt(2)->isWild());
    EXPECT_EQ(rack(), "...QQQI.");
    EXPECT_EQ(game().wilds(), 1);
}

TEST_F(WordHintsTest, AHintThatFailsSaysWhyAndGivesTheClockBack) {
    startOnline("OXQQQQQQ");
    network(false);
    askForHint();
    EXPECT_TRUE(shows("Couldn't reach the server"));
    choose("text:OK");
    EXPECT_FALSE(game().isTimerPaused());

    network(true);
    // Only the server knows that the hints are gone. The app asks with its old balance and
    // corrects its label from the answer.
    server().control("setPlayer", {{"playerId", PlayerData::playerId}, {"balances", Dictionary{{"hints", 0}}}});
    askForHint();
    EXPECT_TRUE(shows("You don't have any word hints left."));
    choose("text:OK");
    EXPECT_EQ(game().wordHintLabel->text(), "0");
    EXPECT_FALSE(game().isTimerPaused());

    // Now that the app knows of the empty balance, the button leads to another dialog without
    // asking first.
    choose("node:Word Hint Button");
    EXPECT_THAT(dialogs(), ElementsAre("Pipkin Dialog"));
}

TEST_F(WordHintsTest, AHintWhoseAnswersWereAllLostIsGivenForTheSameHintWhenAskedAgain) {
    startOnline("OXQQQQQQ");
    const auto hints = PlayerData::getBalance(PlayerStat::hints);
    // Loses the answer to the first request and to every resend, so the server spends a hint that
    // the app never hears of.
    spoil("useWordHint", "lost", 1 + APIManager::MAX_RESENDS);
    allowWarning("useWordHint");
    askForHint();
    EXPECT_TRUE(shows("Couldn't reach the server"));
    choose("text:OK");

    askForHint();
    EXPECT_THAT(dialogs(), ElementsAre("Word Hints Dialog"));
    // Asking twice costs one hint on both sides.
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::hints), hints - 1);
    EXPECT_EQ(playerOnServer(PlayerData::playerId).getValue("hints", std::int64_t{0}), hints - 1);
}

// The game ends before the player asks again, and the app starts up and waits at the menu meanwhile: the hint that the
// server spent, its last, is the one that the next game's first hint gives.
TEST_F(WordHintsTest, AHintWhoseAnswersWereAllLostIsGivenForTheSameHintInTheNextGame) {
    startOnline("OXQQQQQQ");
    server().control("setPlayer", {{"playerId", PlayerData::playerId}, {"balances", Dictionary{{"hints", 1}}}});
    spoil("useWordHint", "lost", 1 + APIManager::MAX_RESENDS);
    allowWarning("useWordHint");
    askForHint();
    EXPECT_TRUE(shows("Couldn't reach the server"));
    choose("text:OK");
    choose("node:Menu Button");
    choose("text:Abandon Game");
    choose("text:Yes");
    // Long enough at the menu for the app to stay in touch with the server, after which it knows
    // that the balance is 0.
    wait(APIManager::KEEP_ALIVE_SECONDS * 2);
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::hints), 0);

    start("timed", "OXQQQQQQ");
    askForHint();
    EXPECT_THAT(dialogs(), ElementsAre("Word Hints Dialog"));
    EXPECT_EQ(PlayerData::getBalance(PlayerStat::hints), 0);
    // The default of -1 keeps a missing balance from passing as 0.
    EXPECT_EQ(playerOnServer(PlayerData::playerId).getValue("hints", std::int64_t{-1}), 0);
}

using WildTest = LettersTest;

TEST_F(WildTest, IsSpentOnlyWhenAnOrdinaryTileChangesItsLetter) {
    startOffline("word_count", "QT");
    game().setWilds(1);
    const int copiesOfQ = game().getLetterCount(Letter::find('Q'));
    // Closing the picker or choosing the letter that the tile already has changes nothing, so no
    // wild is spent and no move is recorded.
    for (const char* choice : {"node:Close Button", "node:Pick Q"}) {
        move("rack:0", "meter:wild");
        choose(choice);
        EXPECT_EQ(game().wilds(), 1);
        EXPECT_FALSE(game().isSpecialMode());
    }
    EXPECT_THAT(game().moves, IsEmpty());

    for (const char* choice : {"node:Pick I", "node:Pick A"}) {
        move("rack:0", "meter:wild");
        choose(choice);
        EXPECT_EQ(game().wilds(), 0);
    }
    EXPECT_EQ(game().moves.size(), 2U);
    EXPECT_EQ(game().getLetterCount(Letter::find('Q')), copiesOfQ - 1);
    spell("AT");
    choose("text:PLAY WORD");
    // A tile made wild is worth nothing, which leaves the one point for T.
    EXPECT_EQ(game().score, 1);
}

} // namespace
} // namespace brackwell
