// The letters in play, and the tiles that cleared books and the letter meter send flying.
#include "common/scene/SceneObjects.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/Score.h"
#include "game/board/Block.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "game/letters/TrashCan.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/WordCountTimedTypeUI.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

namespace {

// Seconds between the tiles of one batch.
constexpr float FLY_DELAY_STEP = 0.25f;
constexpr float TRASH_FLY_TIME = 0.5f;
constexpr float FREE_FLY_TIME = 0.5f;
constexpr float FREE_FLY_Z_DIFF = 20;

// The copy is moved before it is activated, so it doesn't show up first at the template's place.
Node& spawn(const Node& original, Node& parent, Vec3 position) {
    Node& copy = Templates::clone(original, parent);
    copy.setWorldPosition(position);
    copy.setActive(true);
    return copy;
}

// A coroutine that createLetterTile starts and doesn't wait for. The tween's completion trashes
// the tile, while the coroutine itself only times the opening of the can.
Task<> flyToTrash(LetterTile& tile, float delay) {
    const Game& game = *Game::instance;
    tile.setIsDraggable(false, false);
    tile.lift();
    Tween::moveAlong(tile.node(),
                     TileBase::createFlyPath(tile.node().worldPosition(), game.trash->worldPosition(), false),
                     {.time = TRASH_FLY_TIME,
                      .ease = Ease::IN_OUT_QUAD,
                      .delay = delay,
                      .space = Space::WORLD,
                      .onComplete = {&tile, &LetterTile::trashTile}});
    // Opens the can halfway through the flight. A tile with a delay of 0.5 seconds finds it open
    // at 0.75 and lands at 1.0.
    co_await waitSeconds(delay + TRASH_FLY_TIME / 2);
    TrashCan::of(game).setIsOpen(true);
}

} // namespace

void Game::addLetterToGame(const Letter* letter) {
    ++letterCount[letter];
}

void Game::removeLetterFromGame(const Letter* letter) {
    // A letter that was not counted before gets an entry of zero here. Neither warning path lowers
    // a count, so counts don't go below zero.
    const auto [entry, isNew] = letterCount.try_emplace(letter, 0);
    if (isNew) {
        Log::warning("Trying to remove letter {0} from the game, but it was not in the dictionary.", letter->letter);
    } else if (entry->second == 0) {
        Log::warning("Less than 0 of letter {0} remaining after removing from the game.", letter->letter);
    } else {
        --entry->second;
    }
}

int Game::getLetterCount(const Letter* letter) const {
    const auto entry = letterCount.find(letter);
    return entry == letterCount.end() ? 0 : entry->second;
}

// The counts steer the draw, so they must not depend on when a tile happens to reach the trash.
void Game::removeLostLetters() {
    // The exchange empties the list before the loop, so each lost letter is taken off the count
    // once.
    for (const Letter* letter : std::exchange(lostLetters, {})) {
        removeLetterFromGame(letter);
    }
}

std::vector<Ref<LetterTile>> Game::getAllLetterTiles() const {
    std::vector<Ref<LetterTile>> tiles = letterRack->getLetterTiles();
    std::ranges::copy(wordRack->getLetterTiles(), std::back_inserter(tiles));
    return tiles;
}

bool Game::hasMaxTiles() const {
    // Tiles on both racks are measured against the letter rack's slots alone, because recalling
    // the word must find room there for its tiles. With 12 slots, 9 tiles on one rack and 3 on the
    // other count as full.
    return letterRack->getLetterCount() + wordRack->getLetterCount() >= letterRack->slotCount();
}

// The flyDelay is the tile's position in its batch, so 3 means a wait of 0.75 seconds. The tile is
// returned even when it is on its way to the trash.
LetterTile* Game::createLetterTile(const Letter* letter, Vec3 tilePos, int flyDelay) {
    LetterTile& tile = *spawn(*letterTileTemplate, letterRack->node(), tilePos).getComponent<LetterTile>();
    tile.node().name = "Letter Tile " + letter->letter;
    tile.setLetter(letter);

    const float delay = static_cast<float>(flyDelay) * FLY_DELAY_STEP;
    if (hasMaxTiles()) {
        // The letter stays in the counts until removeLostLetters runs, whenever the tile lands.
        // The tile gets no rack, which is how trashTile recognises it.
        lostLetters.push_back(letter);
        flyToTrash(tile, delay);
    } else {
        letterRack->placeLetter(tile, letterRack->findEmptySlot(), true, delay);
    }
    return &tile;
}

void Game::randomLetterMultiplier() {
    if (const Node* meter = wordCountTimedUI->letterMultiplierMeterTransform) {
        createLetterBonusTile(meter->worldPosition());
    }
}

// A double-letter bonus already on the rack is upgraded to a triple before an empty slot is
// considered. When there is no double to upgrade and each slot has a bonus, nothing is created.
void Game::createLetterBonusTile(Vec3 flyFromPosition) {
    int slot = wordRack->findBonusSlot(BonusTile::Type::DL);
    const bool isUpgrade = slot >= 0;
    if (!isUpgrade && wordRack->bonusCount() < wordRack->slotCount()) {
        slot = wordRack->findEmptyBonusSlot(*letterBonusRng);
    }
    if (slot < 0) {
        return;
    }
    BonusTile& bonus = *spawn(*bonusTileTemplate, *flightLayer, flyFromPosition).getComponent<BonusTile>();
    bonus.setType(isUpgrade ? BonusTile::Type::TL : BonusTile::Type::DL);
    wordRack->placeBonus(bonus, slot, false);
    showRackHintIfDue(true);
}

void Game::createFreeTile(const Block& block, int flyDelay) {
    const Vec3 start = block.node().worldPosition();
    const Label& counter =
        gameType == GameType::WORD_COUNT ? *wordCountTimedUI->wordCountLabel : *wordCountTimedUI->timerLabel;
    const Vec3 end(counter.node().worldRect().center(), counter.node().worldPosition().z);
    const float delay = static_cast<float>(flyDelay) * FLY_DELAY_STEP;

    Node& tile = spawn(*freeTileTemplate, *flightLayer, start);
    // Raised at launch and lowered on landing, so the count covers tiles whose reward has not been
    // given yet.
    ++freeTilesInFlight;
    // The delay lengthens the flight instead of postponing it, so a batch leaves together and
    // lands 0.25 seconds apart. For a flyDelay of 2 the flight takes 1.0 second and its sound
    // starts at 0.5.
    Tween::moveAlong(tile, TileBase::createFlyPath(start, end, false, FREE_FLY_Z_DIFF),
                     {.time = FREE_FLY_TIME + delay,
                      .ease = Ease::IN_OUT_QUAD,
                      .space = Space::WORLD,
                      .onComplete = {this, [this, &tile] { finishFreeTileFly(tile); }}});
    Sound::playDelayed("Flying Tile", delay);
}

void Game::finishFreeTileFly(Node& freeTile) {
    Sound::play("Flying Tile Land");
    freeTile.destroy();
    // Lowered before the reward is added, so code that the reward sets off no longer sees this
    // tile as in flight.
    --freeTilesInFlight;
    if (gameType != GameType::TIMED) {
        wordCountTimedUI->wordsLeftMeter->addPoints(1);
    } else if (gameTimer) {
        gameTimer->addSeconds(Score::SECONDS_ADDED_PER_FREE_TILE);
    }
}

} // namespace brackwell
