// Other players' devices and stored replays expect exactly these boards, which were worked out apart from the game.
#include "game/GameSetup.h"
#include "shell/Main.h"
#include "support/ScenarioTest.h"

#include <fstream>

namespace brackwell {
namespace {

// The test name becomes part of a GoogleTest name, which allows no spaces, so the name used in the
// fixture is kept apart from it. A lesson of 0 stands for an ordinary game.
struct SeededCase {
    const char* testName;
    const char* fixtureName;
    GameType gameType;
    int lesson = 0;
};

// Reads the whole fixture and returns the first case of that name. An unknown name throws, so a
// misspelt one fails its test instead of comparing against nothing.
JSON readCase(const std::string& name) {
    std::ifstream file(SEEDED_BOARDS);
    const JSON fixture(std::string(std::istreambuf_iterator<char>(file), {}));
    for (const JSON& entry : fixture.getJsonArray("cases")) {
        if (entry.getValue("name", "") == name) {
            return entry;
        }
    }
    throw std::runtime_error("The fixture has no case named " + name);
}

class SeededBoardsTest : public ScenarioTest, public testing::WithParamInterface<SeededCase> {};

TEST_P(SeededBoardsTest, ComeOutBeforeAndAfterTheirSwaps) {
    const JSON expected = readCase(GetParam().fixtureName);
    launchOffline();
    settle();
    // The seed comes from the fixture, so the board depends on the same string that the expected
    // one was worked out from.
    Main::instantiateGame({.gameType = GetParam().gameType,
                           .rngSeedString = expected.getValue("seed", ""),
                           .ftueNumber = GetParam().lesson,
                           .isOffline = true});
    settle();
    // Stops the test here if the opening board is wrong, since the swaps would mean nothing on
    // another board.
    ASSERT_EQ(state().getStringArray("board"), expected.getStringArray("board"));

    for (const std::string& swap : expected.getStringArray("swaps")) {
        // A lesson's page has to be turned first.
        if (ScreenQueries::activeNode("Continue Prompt")) {
            choose("node:Continue Prompt");
        }
        // A swap such as "7,4 7,5" is split at the blank into "cell:7,4" and "cell:7,5".
        const size_t blank = swap.find(' ');
        drag("cell:" + swap.substr(0, blank), "cell:" + swap.substr(blank + 1));
        settle();
    }
    // A case may give only its opening board, and then nothing is compared after the swaps.
    if (expected.hasKey("boardAfter")) {
        EXPECT_EQ(state().getStringArray("board"), expected.getStringArray("boardAfter"));
        EXPECT_EQ(state().getValue("rack", ""), expected.getValue("rackAfter", ""));
    }
}

INSTANTIATE_TEST_SUITE_P(Board, SeededBoardsTest,
                         testing::Values(SeededCase{"LessonOne", "lesson one", GameType::WORD_COUNT, 1},
                                         SeededCase{"LessonTwo", "lesson two", GameType::WORD_COUNT, 2},
                                         SeededCase{"WordCount", "word count", GameType::WORD_COUNT},
                                         SeededCase{"Race", "race", GameType::PROGRESSIVE_RACE},
                                         SeededCase{"NoMoveAtFirst",
                                                    "word count, once the first board's writer's block is over",
                                                    GameType::WORD_COUNT}),
                         [](const auto& test) { return test.param.testName; });

} // namespace
} // namespace brackwell
