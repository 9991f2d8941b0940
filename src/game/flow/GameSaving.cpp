// Taking a snapshot of the running game, and rebuilding a game from one.
#include "common/json/JSON.h"
#include "common/math/Numbers.h"
#include "common/random/LinearCongruentialRandomizer.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Templates.h"
#include "game/Game.h"
#include "game/Score.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/flow/SavedGame.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "game/meters/ImageFillCollectionMeter.h"
#include "game/panels/ProgressiveRaceTypeUI.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/scores/GameType.h"
#include "online/scores/PlayedWord.h"
#include "presentation/dialogs/Message.h"
#include "presentation/sound/Sound.h"

#include <algorithm>

namespace brackwell {

namespace {

constexpr float WARNING_SECONDS = 10;
// Far beyond any real game, and far enough below the limits of an int that play can go on from there.
constexpr int MAX_COUNT = 10'000'000;
constexpr float MAX_MULTIPLIER = 1000;

// The key names the meter's points at the top level of a snapshot and, for most meters, its
// threshold under "meterThresholds".
struct SavedMeter {
    const char* key;
    CollectionMeter* meter;
};

// Saving, checking and restoring all walk this one table, so a meter added here is covered by all
// three.
std::array<SavedMeter, 7> savedMeters(const Game& game) {
    const WordCountTimedTypeUI& panel = *game.wordCountTimedUI;
    return {{{"rowMeter", game.rowMeter},
             {"columnMeter", game.columnMeter},
             {"bombMeter", game.bombMeter},
             {"wildMeter", game.wildMeter},
             {"freeMeter", panel.freeMeter},
             {"letterMultiplierMeter", panel.letterMultiplierMeter},
             {"wordMultiplierMeter", panel.wordMultiplierMeter}}};
}

// Every cell must hold a book, which saveProgress() makes sure of first. The entries follow the
// order of getAllBlocks(), and a book without a letter has no "letter" entry.
ValueList saveBlocks(const BlockGrid& grid) {
    ValueList entries;
    for (const Block* block : grid.getAllBlocks()) {
        Dictionary entry{{"type", static_cast<int>(block->type)}};
        if (block->letter) {
            entry["letter"] = block->letter->letter;
        }
        entries.emplace_back(std::move(entry));
    }
    return entries;
}

// The racks become one list, in the order given. Which rack a tile lay in is not written down.
ValueList saveLetterTiles(std::initializer_list<const Rack*> racks) {
    ValueList entries;
    for (const Rack* rack : racks) {
        for (const LetterTile* tile : rack->getLetterTiles()) {
            Dictionary entry{{"letter", tile->letter()->letter}};
            if (tile->isWild()) {
                entry["isWild"] = true;
            }
            entries.emplace_back(std::move(entry));
        }
    }
    return entries;
}

// One number for each slot of the word rack. A bonus still in flight replaces the number of the
// slot it is heading for, so a double on its way to a slot with 1 is saved as 2.
ValueList saveLetterMultipliers(const Rack& wordRack) {
    ValueList multipliers;
    for (const RackSlot* slot : wordRack.slots) {
        multipliers.emplace_back(slot->letterMultiplier());
    }
    for (const BonusTile* bonus : wordRack.node().getComponentsInChildren<BonusTile>()) {
        if (bonus->isFlying()) {
            multipliers.at(bonus->rackSlot) = bonus->multiplier();
        }
    }
    return multipliers;
}

ValueList savePlayedWords(const std::vector<PlayedWord>& words) {
    ValueList entries;
    for (const PlayedWord& word : words) {
        entries.emplace_back(word.getSaveData());
    }
    return entries;
}

// A tile of that kind, or anything in the flight layer, where the free tiles are.
template <class Tile>
bool isAnyFlying(const Game& game) {
    return std::ranges::any_of(game.node().getComponentsInChildren<Tile>(), &Tile::isFlying) ||
           std::ranges::any_of(game.flightLayer->children(),
                               [](const auto& child) { return Tween::isRunning(*child); });
}

void announceContinuation(GameType gameType) {
    if (gameType == GameType::WORD_COUNT) {
        Message::show("Continuing Unfinished Game");
        Sound::play("Continue");
        return;
    }
    Message::show(gameType == GameType::TIMED ? "<nobr>Continuing Timed Game - HURRY!</nobr>"
                                              : "Continuing Race - HURRY!");
    Sound::play("Hurry");
}

} // namespace

void Game::saveProgress() {
    // While a game is being continued it is only partly rebuilt, and saving it then would
    // overwrite the good snapshot it comes from. A game that is over or reported must not come
    // back at all.
    if (isFTUE() || isReplay || isGameOver || didReportResult || isContinuing) {
        return;
    }
    // Even with every cell filled, a busy board may hold a swap that is about to be undone, or matches not yet paid.
    const BlockList blocks = grid->getAllBlocks();
    // all_of() is true for an empty list, so a board that has no books yet needs the check of its
    // own.
    const bool isFull = !blocks.empty() && std::ranges::all_of(blocks, [](const Block* block) { return block; });
    if (!isFull || isGridBusy()) {
        return;
    }
    SavedGame::store(takeSnapshot());
}

bool Game::isAnyTileFlying() const {
    return isAnyFlying<TileBase>(*this);
}

// Counts free tiles, bonus tiles and meters about to fire. isRewardPending() is wider and also
// waits for anything that still moves in the flight layer.
bool Game::isRewardInFlight() const {
    const auto bonuses = node().getComponentsInChildren<BonusTile>();
    return freeTilesInFlight > 0 || std::ranges::any_of(bonuses, &BonusTile::isFlying) ||
           std::ranges::any_of(ui->collectionMeters, &CollectionMeter::isAboutToFire);
}

bool Game::isRewardPending() const {
    return isRewardInFlight() || isAnyFlying<BonusTile>(*this);
}

// A bonus or a free tile on its way is written down as landed, and a meter about to fire fires again once the game
// goes on: in the background no frame may come to land or fire them, and the game may be ended there.
Dictionary Game::takeSnapshot() const {
    const bool isTimed = gameType == GameType::TIMED;
    Dictionary data{{"matchId", matchId},
                    {"gameType", static_cast<int>(gameType)},
                    {"isOffline", isOffline},
                    {"wordMultiplier", wordMultiplier}};
    Dictionary thresholds;
    for (const auto& [key, meter] : savedMeters(*this)) {
        data[key] = meter->points() + (meter == wordCountTimedUI->wordsLeftMeter && !isTimed ? freeTilesInFlight : 0);
        if (meter == wordCountTimedUI->letterMultiplierMeter) {
            // Kept out of `thresholds`, because restoreBonuses() works this threshold out from the
            // rack's multipliers. restoreMeters() then finds no entry under its key and leaves it
            // alone.
            data["amountToArmLetterMultiplierMeter"] = meter->amountToArm;
        } else {
            thresholds[key] = meter->amountToArm;
        }
    }
    data["wordsRemaining"] = wordsRemaining();
    data["wilds"] = wilds();
    data["trashedTileCount"] = trashedTileCount();
    // The state of all three generators is saved, so that the continued game draws the same books,
    // letters and bonuses as it would have without the break.
    data["rng"] = rng->getStateData();
    data["letterRng"] = letterRng->getStateData();
    data["letterBonusRng"] = letterBonusRng->getStateData();
    data["letterMultipliers"] = saveLetterMultipliers(*wordRack);
    data["letterTiles"] = saveLetterTiles({wordRack, letterRack});
    data["blocks"] = saveBlocks(*grid);
    data["playedWords"] = savePlayedWords(playedWords);
    data["replayMoves"] = moves;
    // A race stores its time in place of a score, which endGame() later works out from that time.
    if (gameType == GameType::PROGRESSIVE_RACE) {
        data["timeElapsed"] = gameTimer ? gameTimer->timeElapsed() : 0.0f;
        data["progressiveWordLength"] = progressiveWordLength;
    } else {
        data["score"] = score;
    }
    if (isTimed) {
        // Free tiles in flight are counted as landed: with two of them, twice the seconds of one
        // are added. Before the timer exists, the full time is stored.
        data["timeRemaining"] = gameTimer
                                    ? gameTimer->timeRemaining() +
                                          static_cast<float>(freeTilesInFlight * Score::SECONDS_ADDED_PER_FREE_TILE)
                                    : float{Score::TIMED_GAME_SECONDS};
    }
    // Without these a continued game would earn its rewards sooner than its own replay, or than the opponent.
    data["meterThresholds"] = std::move(thresholds);
    return data;
}

// Checks the whole snapshot before anything is restored, so the restoring methods can index arrays
// and use letters without checks of their own. A new saved value that they rely on needs its check
// here.
bool Game::canContinueFrom(const JSON& data) const {
    const auto isWithin = [&](const std::string& key, auto low, auto high) {
        // `low` is also the default, so a number that is absent passes as the lowest one allowed.
        return Common::isInRange(data.getValue(key, low), low, high);
    };
    for (const auto& [key, meter] : savedMeters(*this)) {
        if (!isWithin(key, 0, MAX_COUNT) || !isWithin(std::string("meterThresholds.") + key, 1, MAX_COUNT)) {
            return false;
        }
    }
    for (const std::string stream : {"rng", "letterRng", "letterBonusRng"}) {
        // Unlike the numbers, a seed has no default: without all three the generators cannot be
        // rebuilt.
        if (data.getValue(stream + ".seedString", "").empty()) {
            return false;
        }
    }
    const std::vector<JSON> tiles = data.getJsonArray("letterTiles");
    const auto hasLetter = [](const JSON& tile) { return Letter::find(tile.getValue("letter", "")) != nullptr; };
    // The tiles of both racks together must fit the letter rack. With eight slots, eight tiles
    // pass and nine do not, though a race's word length of 9 does. The multipliers must match the
    // word rack slot for slot, as restoreBonuses() indexes them by slot.
    return std::ssize(tiles) <= letterRack->slotCount() && std::ranges::all_of(tiles, hasLetter) &&
           std::ssize(data.getIntArray("letterMultipliers")) == wordRack->slotCount() &&
           grid->canRestore(data.getJsonArray("blocks")) && isWithin("score", 0, MAX_COUNT) &&
           isWithin("wordsRemaining", 0, MAX_COUNT) && isWithin("wilds", 0, MAX_COUNT) &&
           isWithin("trashedTileCount", 0, Score::TRASH_TILE_WORD_LOSS_COUNT - 1) &&
           isWithin("progressiveWordLength", Score::FIRST_RACE_WORD_LENGTH, letterRack->slotCount() + 1) &&
           isWithin("wordMultiplier", 1.0f, MAX_MULTIPLIER) && isWithin("timeElapsed", 0.0f, float{MAX_COUNT}) &&
           isWithin("timeRemaining", 0.0f, float{MAX_COUNT});
}

// Rebuilds the game in a fixed order: bonuses, meters, progress with the generators, the board,
// and then the letters. The board comes after the generators, because any match on it is burst and
// refilled with draws from them.
Task<> Game::continueGame(JSON data) {
    isContinuing = true;
    if (!canContinueFrom(data)) {
        // `isContinuing` stays true on this way out, so the unrestored game cannot be saved.
        SavedGame::discardDamaged();
        returnToMainMenu();
        co_return;
    }
    // Before the meters, since the letter multiplier meter must have its raised threshold when its
    // points are added. With the lower one, the saved points could fire it again.
    restoreBonuses(data);
    restoreMeters(data);
    restoreProgress(data);
    restoreContinuedReplayMove(data.getJsonArray("replayMoves"));

    co_await grid->restoreBlocks(data.getJsonArray("blocks"));
    co_await checkForMatches();
    restoreLetterTiles(data);
    refreshPossibleWords();
    isContinuing = false;
    // Opens the board. By now the letters are back and saving is possible again.
    finishGridAction();
    // The snapshot may stand right at the end of a game, for example with no time left, and then
    // there is nothing to announce.
    if (!checkGameOver()) {
        announceContinuation(gameType);
    }
}

void Game::restoreBonuses(const JSON& data) {
    CollectionMeter& meter = *wordCountTimedUI->letterMultiplierMeter;
    const std::vector<int> multipliers = data.getIntArray("letterMultipliers");
    for (int slot = 0; slot < wordRack->slotCount(); ++slot) {
        // A multiplier of 1 is a plain slot and needs no bonus tile.
        if (multipliers[slot] < 2) {
            continue;
        }
        const bool isDouble = multipliers[slot] == 2;
        BonusTile& bonus = *Templates::clone(*bonusTileTemplate, *flightLayer).getComponent<BonusTile>();
        bonus.setType(isDouble ? BonusTile::Type::DL : BonusTile::Type::TL);
        wordRack->placeBonusImmediately(bonus, slot);
        // A triple took the meter two turns.
        meter.amountToArm += meter.progressiveAmountToArm * (isDouble ? 1 : 2);
    }
}

void Game::restoreMeters(const JSON& data) {
    for (const auto& [key, meter] : savedMeters(*this)) {
        // The threshold is set before the points, so that they are measured against the saved one.
        // Without an entry, the meter keeps the threshold it has.
        meter->amountToArm = data.getJSON("meterThresholds").getValue(key, meter->amountToArm);
        meter->addPoints(data.getValue(key, 0));
    }
    // After the meters: a full one raises the multiplier as it arms, which the saved value already includes.
    wordMultiplier = data.getValue("wordMultiplier", 1.0f);
    refreshWordMultiplierLabel(wordMultiplier);
}

// Takes over the counters, the generators, the words played and the clock. It expects data that
// canContinueFrom() has accepted.
void Game::restoreProgress(const JSON& data) {
    isOffline = data.getValue("isOffline", false);
    setWilds(data.getValue("wilds", 0));
    score = data.getValue("score", 0);
    refreshScoreLabel();
    setTrashedTileCount(data.getValue("trashedTileCount", 0));
    rng = std::make_unique<LinearCongruentialRandomizer>(data.getJSON("rng"));
    letterRng = std::make_unique<LinearCongruentialRandomizer>(data.getJSON("letterRng"));
    letterBonusRng = std::make_unique<LinearCongruentialRandomizer>(data.getJSON("letterBonusRng"));

    playedWords.clear();
    for (const JSON& word : data.getJsonArray("playedWords")) {
        playedWords.emplace_back(word);
    }

    bool isNearTheEnd = false;
    if (gameType == GameType::PROGRESSIVE_RACE) {
        setProgressiveWordLength(data.getValue("progressiveWordLength", Score::FIRST_RACE_WORD_LENGTH));
        // One point for each step already made: if the race begins at 3 letters and stands at 5,
        // the meter gets 2.
        progressiveRaceUI->progressMeter->addPoints(progressiveWordLength - Score::FIRST_RACE_WORD_LENGTH);
        gameTimer->setTimeElapsed(data.getValue("timeElapsed", 0.0f));
    } else if (gameType == GameType::TIMED) {
        gameTimer->startTimer(data.getValue("timeRemaining", 0.0f));
        // A continued game goes straight on, so the intro must not hold the clock any longer.
        setIsTimerPaused(false, ClockHold::INTRO);
        isNearTheEnd = gameTimer->timeSeconds() <= WARNING_SECONDS;
    } else {
        setWordsRemaining(data.getValue("wordsRemaining", 1));
        // The warning belongs to the last word in this kind of game, and to the last ten seconds
        // in a timed one.
        isNearTheEnd = wordsRemaining() == 1;
    }
    // After the timer has been set above, so that the holds still in force act on it.
    applyClockHolds();
    if (isNearTheEnd) {
        wordCountTimedUI->endGameWarningChange(true);
    }
}

// Makes each tile anew from the trash's position, in the saved order, with the word rack's tiles
// first. Letter::find() cannot give null here, because canContinueFrom() has looked up the same
// entries.
void Game::restoreLetterTiles(const JSON& data) {
    for (const JSON& entry : data.getJsonArray("letterTiles")) {
        const Letter* letter = Letter::find(entry.getValue("letter", ""));
        addLetterToGame(letter);
        LetterTile* tile = createLetterTile(letter, trash->worldPosition(), 0);
        if (entry.getValue("isWild", false)) {
            // A wild tile was saved with the letter it stood for, and gets that letter back along
            // with its wildness.
            tile->setWild(letter->letter, false, false);
        }
    }
}

} // namespace brackwell
