/*
 * Reduces the game in Game::instance to lines of text that can be compared, packs its seed and
 * moves into a replay, and runs such a replay to its end. To compare the two, a caller takes
 * position() and replay() from the finished game, goes back to the menu, calls watch(), and takes
 * position() again. The first two only read the game, while watch() starts another, so they must
 * be called before the first game is left.
 */
#include "bot/GameRecord.h"

#include "common/random/Randomizer.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/flow/ResultReport.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameTypeUI.h"
#include "online/player/Friend.h"
#include "online/scores/GameScore.h"
#include "shell/Main.h"

#include <fmt/format.h>

#include <algorithm>

namespace brackwell::GameRecord {
namespace {

// No move takes anywhere near this long, cascades and all.
constexpr int MAX_SECONDS_PER_MOVE = 30;

template <class Items, class Describe>
Words describeEach(const Items& items, Describe describe) {
    Words texts;
    for (const auto& item : items) {
        texts.push_back(describe(item));
    }
    return texts;
}

std::string line(std::string_view name, const Words& texts) {
    return fmt::format("{0}: {1}", name, fmt::join(texts, " "));
}

// Works on its own copy of the texts. Two games that hold the same tiles or words in a different
// order then give the same line.
Words sorted(Words texts) {
    std::ranges::sort(texts);
    return texts;
}

} // namespace

Words position() {
    if (!Game::instance) {
        throw DriverError("no word-block game is on the screen");
    }
    const Game& game = *Game::instance;
    // A block is its type number and then its letter: type 2 with an A gives 2A, and one without a
    // letter gives 2. A null entry gives a dash, so that it still takes up a place in the line.
    const auto book = [](const Block* block) {
        return block ? fmt::format("{0}{1}", static_cast<int>(block->type), block->letter ? block->letter->letter : "")
                     : "-";
    };
    const auto tile = [](const LetterTile* held) { return held->letter()->letter + (held->isWild() ? "*" : ""); };
    const auto copies = [&](const Letter* letter) { return std::to_string(game.getLetterCount(letter)); };
    const auto bonus = [](const RackSlot* slot) { return std::to_string(slot->letterMultiplier()); };
    const auto meter = [](const CollectionMeter* each) {
        return fmt::format("{0}/{1}", each->points(), each->amountToArm);
    };
    const auto stream = [](const Randomizer* each) { return JSON::createJsonString(each->getStateData()); };
    const auto word = [](const PlayedWord& played) { return fmt::format("{0}={1}", played.word, played.score); };
    return {
        line("board", describeEach(game.grid->getAllBlocks(), book)),
        line("tiles", sorted(describeEach(game.getAllLetterTiles(), tile))),
        line("letters in play", describeEach(Letter::allWeighted(), copies)),
        line("bonuses", describeEach(game.wordRack->slots, bonus)),
        line("meters", describeEach(game.ui->collectionMeters, meter)),
        line("streams",
             describeEach(std::array{game.rng.get(), game.letterRng.get(), game.letterBonusRng.get()}, stream)),
        line("words", sorted(describeEach(game.playedWords, word))),
        fmt::format("score {0}, multiplier {1}, words left {2}, wilds {3}, trashed {4}", game.score,
                    game.wordMultiplier, game.wordsRemaining(), game.wilds(), game.trashedTileCount()),
    };
}

// Game::instance must be set when this is called.
JSON replay() {
    const Game& game = *Game::instance;
    GameScore result("", game.score, game.gameType);
    const std::string seed = DictionaryExt::getValueWithDefault(game.rng->getStateData(), "seedString", "");
    // The replay is taken from the zipped field of the report and unpacked by GameScore, so a
    // later comparison covers the packing as well as the moves.
    result.setReplayFromZip(JSON(ResultReport::arguments(result, seed, game.moves)).getValue("replayZip", ""));
    return result.replay;
}

void watch(DriverOperations& driver, const JSON& replay) {
    Main::replayGame(replay, Friend::currentPlayer);
    // The extra move gives time to a replay that has none: 9 moves allow 300 seconds, and 0 moves
    // allow 30.
    const auto limit = (std::ssize(replay.getJsonArray("moves")) + 1) * MAX_SECONDS_PER_MOVE;
    // Each pass waits one second. The game can also go away meanwhile, so the instance is tested
    // before its flag is read.
    for (int second = 0; Game::instance && !Game::instance->isGameOver; ++second) {
        if (second > limit) {
            throw DriverError("the replay hangs");
        }
        driver.wait(1);
    }
    driver.settle();
}

} // namespace brackwell::GameRecord
