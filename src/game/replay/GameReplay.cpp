// Recording a word-count game, and playing one back through the same operations that a player's touches reach.
// A replay comes from another device, so a record that names something that is not there is skipped.
#include "common/json/JSON.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/input/HitArea.h"
#include "game/Game.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "game/letters/ScoringAnimation.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameIntroAnimation.h"
#include "game/replay/ReplayMove.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/DraggedObject.h"

#include <algorithm>

namespace brackwell {

namespace {

// These pauses pace a replay so that a viewer can follow each step.
constexpr float SWAP_PAUSE_SECONDS = 0.5f;
constexpr float LETTER_PAUSE_SECONDS = 0.2f;
constexpr float WORD_PAUSE_SECONDS = 1;
constexpr float BENEFIT_PAUSE_SECONDS = 1;
const TweenOptions DRAG_TWEEN{.time = Game::DRAG_TWEEN_TIME, .ease = Ease::IN_OUT_QUAD, .space = Space::WORLD};

Block* blockAt(const BlockGrid& grid, const JSON& move, std::string_view key) {
    const std::vector<int> cell = move.getIntArray(key);
    // The length is checked before either number is read. Callers must expect null.
    return cell.size() == 2 ? grid.getBlock(cell[0], cell[1]) : nullptr;
}

bool areNeighbours(const Block& first, const Block& second) {
    // The steps across and down must add up to one. Cells (2,3) and (2,4) give 1 and pass, a
    // diagonal pair gives 2, and a block paired with itself gives 0.
    return std::abs(first.gridX - second.gridX) + std::abs(first.gridY - second.gridY) == 1;
}

void moveOver(Node& moved, const Node& target) {
    // Takes over x and y but keeps its own z, so the moved node stays at its depth.
    moved.setWorldPosition({Vec2(target.worldPosition()), moved.worldPosition().z});
}

} // namespace

bool Game::shouldSaveReplay() const {
    return gameType == GameType::WORD_COUNT && !isReplay;
}

// May be called for any move, as the test here drops those of other game types and of replays.
void Game::recordMove(Dictionary move) {
    if (shouldSaveReplay()) {
        moves.push_back(std::move(move));
    }
}

// The recording side of the wait in doNextReplayMove: a move made while a reward is pending could
// not be repeated with the same outcome. Lessons are exempt.
bool Game::isTooEarlyToRecord() const {
    return shouldSaveReplay() && !isFTUE() && isRewardPending();
}

Task<> Game::holdMove(Callback<> move) {
    // The mask is on for just as long as the move is held back.
    replayMask->setEnabled(true);
    co_await waitUntil([this] { return !isRewardPending(); });
    replayMask->setEnabled(false);
    // The game may have ended or been left during the wait, and then the move is dropped.
    if (!isGameOver && !isLeaving) {
        move();
    }
}

// Puts the saved moves back in their old order, so that moves made from now on are added behind
// them.
void Game::restoreContinuedReplayMove(const std::vector<JSON>& moveJsonArray) {
    for (const JSON& saved : moveJsonArray) {
        moves.push_back(ReplayMove::restore(saved));
    }
}

Task<> Game::doNextReplayMove() {
    // Set before the first wait, and cleared only after a move has been tried. It stays set when
    // the game is over or the moves have run out.
    isBusyReplayingMove = true;
    // Books fall for random times, so a move made while a reward is on its way would sometimes get it and sometimes
    // not.
    co_await waitUntil(
        [this] { return !introAnimation->isActive() && !isGridBusy() && !isAnyTileFlying() && !isRewardPending(); });
    if (isGameOver) {
        co_return;
    }
    // Running out of recorded moves is what ends a replayed game that is not over yet.
    if (replayMoves.empty()) {
        endGame(false);
        co_return;
    }
    // Copied, because erasing the front entry would leave a reference to it dangling. A move of an
    // unknown type is used up without effect.
    const JSON move = replayMoves.front();
    replayMoves.erase(replayMoves.begin());

    const std::string type = move.getValue("type", "");
    if (type == ReplayMove::SWAP) {
        co_await replaySwap(move);
    } else if (type == ReplayMove::PLAY_WORD) {
        co_await replayWord(move);
    } else if (type == ReplayMove::WILD) {
        co_await replayWild(move);
    } else if (type == ReplayMove::TRASH) {
        co_await replayTrash(move);
    } else if (type == ReplayMove::BENEFIT_BLOCK) {
        co_await replayBenefitBlock(move);
    }
    co_await nextFrame();
    replayTimer.reset();
    isBusyReplayingMove = false;
}

// Searches the letter rack alone and returns the first match. Tiles with the same letter and wild
// state are interchangeable, so a record need not say which one was meant.
LetterTile* Game::findLetterTile(const JSON& move) const {
    const Letter* letter = Letter::find(move.getValue("letter", ""));
    const bool isWild = move.getValue("isWild", false);
    for (LetterTile* tile : letterRack->getLetterTiles()) {
        if (tile->letter() == letter && tile->isWild() == isWild) {
            return tile;
        }
    }
    return nullptr;
}

// The move is taken by value, here and in the other replay steps, so that it stays alive while the
// coroutine is suspended.
Task<> Game::replaySwap(JSON move) {
    const Ref<Block> first = blockAt(*grid, move, "firstBlock");
    const Ref<Block> second = blockAt(*grid, move, "secondBlock");
    if (!first || !second || !areNeighbours(*first, *second)) {
        co_return;
    }
    setFirstHighlightBlock(first);
    setSecondHighlightBlock(second);
    co_await waitSeconds(SWAP_PAUSE_SECONDS);

    first->slideToSpecificPosition(false, second->gridX, second->gridY);
    second->slideToSpecificPosition(true, first->gridX, first->gridY);
    Sound::play("Swap Tiles");
    co_await waitSeconds(Block::SLIDE_DURATION);
    // Comes after the slide has had its full time, and goes through the handler that a lifted
    // finger reaches.
    onPointerUp({});
}

Task<> Game::replayWord(JSON move) {
    for (const JSON& entry : move.getJsonArray("letters")) {
        LetterTile* tile = findLetterTile(entry);
        if (!tile) {
            Log::error("Couldn't find letter tile for \"{}\", isWild: {}", entry.getValue("letter", ""),
                       entry.getValue("isWild", false));
            // The other letters are still placed, so the word that gets played may have a gap.
            continue;
        }
        const int slot = entry.getValue("slot", -1);
        // A missing slot reads as -1 and is refused here, as is a slot that already holds a tile.
        if (slot < 0 || slot >= wordRack->slotCount() || wordRack->tileAt(slot)) {
            continue;
        }
        Sound::play("Drag Tile Start");
        // Taken off the rack at once, so that a second E in the word finds the other E tile and
        // not this one again.
        letterRack->removeLetter(*tile);
        wordRack->setLetter(*tile, slot);
        tile->placeOnRack(wordRack, slot, "", true);
        co_await waitSeconds(LETTER_PAUSE_SECONDS);
        Sound::play("Drag Tile End");
    }
    // If no tile could be placed, there is no word to play.
    if (wordRack->getLetterCount() == 0) {
        co_return;
    }
    co_await waitSeconds(WORD_PAUSE_SECONDS);
    playWordClicked();
    co_await waitUntil([this] { return !scoringAnimation->isBusy(); });
}

Task<> Game::replayWild(JSON move) {
    const Ref<LetterTile> tile = findLetterTile(move);
    const std::string changeTo = move.getValue("changeTo", "");
    // Checked before anything is picked up, so a bad record leaves the meter untouched.
    if (!tile || !Letter::find(changeTo)) {
        co_return;
    }
    DraggedObject& wild = *wildMeter->draggedObject;
    specialModeCollectionMeter = wildMeter;
    // Off while the tween moves the object, and on again before the drag is ended.
    wild.setEnabled(false);
    wildMeter->onBeginDrag({});
    moveOver(wild.node(), wildMeter->node());
    co_await nextFrame();

    co_await Tween::moveTo(wild.node(), Vec2(tile->node().worldPosition()), DRAG_TWEEN);
    co_await nextFrame();

    wild.setEnabled(true);
    // Stands in for the finger over the tile, just for the length of onEndDrag. Clearing it keeps
    // a later drag from finding this tile.
    LetterTile::pointingAt = tile;
    wildMeter->onEndDrag({});
    LetterTile::pointingAt = nullptr;
    // The recorded letter is handed in directly, in place of the player's choice.
    pickLetterCallback({{"letter", changeTo}, {"changingLetterTile", tile}});
}

Task<> Game::replayTrash(JSON move) {
    const Ref<LetterTile> tile = findLetterTile(move);
    if (!tile) {
        co_return;
    }
    Sound::play("Drag Tile Start");
    tile->lift();
    const std::vector<Vec3> path = TileBase::createFlyPath(tile->node().worldPosition(), trash->worldPosition(), false);
    co_await Tween::moveAlong(tile->node(), path, DRAG_TWEEN);
    // The drop follows the flight, so the tile is over the trash when it is thrown away.
    dropTileOnTrash(tile);
}

Task<> Game::replayBenefitBlock(JSON move) {
    // The three meters that are dropped on the grid. The wild meter has its own kind of record.
    const std::array meters{bombMeter, rowMeter, columnMeter};
    const auto found = std::ranges::find(meters, move.getValue("specialMode", -1),
                                         [](const auto& meter) { return static_cast<int>(meter->specialMode); });
    const Ref<Block> block = blockAt(*grid, move, "block");
    // The search result is tested first, since the end of the array must not be dereferenced. A
    // meter that is not armed in this replay cannot be spent.
    if (found == meters.end() || !(*found)->isActiveFromFull() || !block) {
        co_return;
    }
    CollectionMeter& meter = **found;
    meter.onBeginDrag({});
    Block::pointingAt = block;
    meter.draggedObject->setEnabled(false);
    moveOver(meter.draggedObject->node(), block->node());
    // Holds the meter over its target for a moment before the release.
    co_await waitSeconds(BENEFIT_PAUSE_SECONDS);

    meter.onEndDrag({});
    meter.draggedObject->setEnabled(true);
}

} // namespace brackwell
