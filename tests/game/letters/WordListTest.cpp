/*
 * Checks the words that the game accepts, on two levels. WordTable parses lists and searches them:
 * it keeps the order of the list, which the hints later rely on to prefer common words. WordList
 * holds the table in use, which is either the packaged list with version 0 or one from the server,
 * stored in the preferences with its version. The tests call init() again to imitate a restart,
 * and spoil the packed text to see which list survives.
 */
#include "game/letters/WordList.h"
#include "common/encoding/PackedText.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(WordTableTest, KeepsTheFirstOfEachWordAndSkipsWhatIsNoWord) {
    WordTable table;
    // Spaces and line ends around a word are dropped and case is ignored, so the first four
    // entries with letters give CAT and ACT. Entries with a digit, apostrophe, inner space or
    // accented letter are skipped. A second add() goes on with the same table and doesn't repeat
    // ACT.
    table.add("cat\r\n Cat \n\nact\nCAT\n3D\nDON'T\nca t\ncafé\nbee");
    table.add("ACT\nzoo\n");
    EXPECT_THAT(table.wordsOfLength(3), ElementsAre("CAT", "ACT", "BEE", "ZOO"));
    EXPECT_EQ(table.size(), 4);
    EXPECT_TRUE(table.contains("BEE"));
    for (const char* absent : {"", "CA", "CA T", "CATS", "DON'T"}) {
        EXPECT_FALSE(table.contains(absent)) << absent;
    }
}

// The packaged list comes in runs of alphabetical order, one for each commonness and length.
TEST(WordTableTest, FindsEveryWordOfAListInRunsOfAnyNumber) {
    // The first list has four ascending runs, with ZEBRA in two of them. The second is in falling
    // order, so each word is a run of its own. A search that took the whole list as sorted would
    // miss words in both.
    for (const char* list : {"PEAR\nZEBRA\nAPPLE\nMANGO\nBANANA\nCHERRY\nDATE\nFIG\nAARDVARK\nZEBRA",
                             "ZEBRA\nPEAR\nMANGO\nFIG\nDATE\nCHERRY\nBANANA\nAPPLE\nAARDVARK", "FIG\nAPPLE"}) {
        WordTable table;
        table.add(list);
        std::string_view rest = list;
        while (!rest.empty()) {
            // The last word has no line end, so find() returns npos, which is cut to the remaining
            // length here. The cut below keeps remove_prefix from going past the end, which would
            // be undefined.
            const size_t end = std::min(rest.find('\n'), rest.size());
            EXPECT_TRUE(table.contains(rest.substr(0, end))) << rest.substr(0, end) << " in " << list;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        for (const char* absent : {"AAA", "APPLES", "GRAPE", "ZZZ"}) {
            EXPECT_FALSE(table.contains(absent)) << absent << " in " << list;
        }
    }
}

TEST(WordTableTest, FindsWordsInListOrderWithWildsOnTheLeftmostPlaces) {
    WordTable table;
    table.add("LEVEL\nCAT\nBOOK\nACT\nAT\nTACT");
    const auto find = [&](WordTable::Search search) { return table.findSpellable(search); };

    EXPECT_THAT(find({.letters = "ACT", .maxLength = 3}), ElementsAre("CAT", "ACT", "AT"));
    // A wild in hand changes nothing where the letters are enough.
    EXPECT_THAT(find({.letters = "ACT", .wilds = 1, .maxLength = 3}), ElementsAre("CAT", "ACT", "AT"));
    EXPECT_THAT(find({.letters = "ACT", .maxLength = 3, .maxResults = 2}), ElementsAre("CAT", "ACT"));
    // Lower case marks the places that wilds fill. TACT needs two Ts and there is one, so the wild
    // takes the left place and the real T the right one.
    EXPECT_THAT(find({.letters = "ACTX", .wilds = 1, .minLength = 4, .maxLength = 4}), ElementsAre("tACT"));
    EXPECT_THAT(find({.letters = "BOKX", .wilds = 1, .maxLength = 4}), ElementsAre("BoOK"));
    EXPECT_THAT(find({.letters = "LVLXQ", .wilds = 2, .minLength = 5, .maxLength = 5}), ElementsAre("LeVeL"));
    // LEVEL lacks both its Es, which one wild can't supply.
    EXPECT_THAT(find({.letters = "LVLXQ", .wilds = 1, .maxLength = 5}), IsEmpty());
}

using WordListTest = EngineTest;

TEST_F(WordListTest, TheServersListReplacesThePackagedOneAndOutlastsARestart) {
    WordList::init();
    EXPECT_TRUE(WordList::isValidWord("lollygag"));
    EXPECT_EQ(WordList::storedVersion(), 0);

    WordList::addWordsFromStartup(7, PackedText::pack("zzyx\nquill\n"));
    // Loads again from what was stored, as a new start of the app would. The server's two words
    // are then the whole list, not an addition to the packaged one.
    WordList::init();
    EXPECT_EQ(WordList::totalWordCount(), 2);
    EXPECT_TRUE(WordList::isValidWord("ZZYX"));
    EXPECT_FALSE(WordList::isValidWord("LOLLYGAG"));
    EXPECT_EQ(WordList::storedVersion(), 7);
}

TEST_F(WordListTest, ADamagedListNeverLeavesThePlayerWithoutWords) {
    const std::string good = PackedText::pack("quill\n");
    WordList::addWordsFromStartup(1, good);
    // The three fail at different stages: text that isn't packed, packed text cut short, and text
    // that unpacks well but holds no word. Each gives one warning and leaves both the old words
    // and the old version number in place.
    for (const std::string& bad : {std::string("?"), good.substr(0, 8), PackedText::pack("<html>\n")}) {
        WordList::addWordsFromStartup(2, bad);
        EXPECT_THAT(takeWarnings(), SizeIs(1));
        EXPECT_TRUE(WordList::isValidWord("QUILL"));
        EXPECT_EQ(WordList::storedVersion(), 1);
    }

    // Told before any word is needed, as the start-up request does.
    Platform::preferences().setString("words_zip", "damaged");
    WordList::init();
    EXPECT_EQ(WordList::storedVersion(), 0);
    EXPECT_THAT(takeWarnings(), SizeIs(1));
    EXPECT_TRUE(WordList::isValidWord("LOLLYGAG"));
}

TEST_F(WordListTest, ThePackagedListHasEveryEnglishSpellingAndNoSlang) {
    WordList::init();
    // Both forms of a word count, as in GREY and GRAY or REALISE and REALIZE.
    for (const char* word :
         {"GREY", "GRAY", "AXE", "COLOUR", "COLOR", "CENTRE", "THEATRE", "FAVOUR", "HONOUR", "LABOUR", "DEFENCE",
          "AMONGST", "LEARNT", "DREAMT", "SPELT", "TYRE", "METRE", "REALISE", "REALIZE",
          // Rare, but real: a player who knows one may play it.
          "MIKVEH", "NABK"}) {
        EXPECT_TRUE(WordList::isValidWord(word)) << word;
    }
    for (const char* word : {"MKAY", "HOIKS", "HOIK", "DUNNO", "GONNA", "WANNA", "INNIT", "GIMMES", "YER", "AHED"}) {
        EXPECT_FALSE(WordList::isValidWord(word)) << word;
    }
}

TEST_F(WordListTest, OfWordsThatScoreAlikeAHintOffersTheOneAPlayerKnows) {
    WordList::init();
    // In each, the rarer word would come first in alphabetical order.
    for (const auto& [letters, known] : {std::pair{"AGLNOA", "ANALOG"}, {"TXDENE", "EXTEND"}, {"STHONE", "HONEST"}}) {
        // Equal lower and upper limits leave only words that use all the letters.
        const int length = static_cast<int>(std::string_view(letters).size());
        std::vector<PossibleWord> found;
        for (std::string& word :
             WordList::table().findSpellable({.letters = letters, .minLength = length, .maxLength = length})) {
            // Every word gets the same score, so the score can't decide between them.
            found.push_back({std::move(word), 6});
        }
        // Taking the minimum of an empty range is undefined, so the test has to stop here.
        ASSERT_FALSE(found.empty()) << letters;
        // Among equals, std::ranges::min returns the first, so the order in which the list gives
        // the words settles the choice.
        EXPECT_EQ(std::ranges::min(found, PossibleWord::sortByScoreDesc).word, known) << letters;
    }
}

} // namespace
} // namespace brackwell
