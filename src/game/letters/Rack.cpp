/*
 * Keeps the tiles and bonuses of a row of slots and turns them into a word and its score. Letters
 * are read from the first slot to the last, and each is multiplied by what its slot gives. Methods
 * that change tiles or bonuses end by reporting the word and score through the callback, so
 * listeners also hear of steps in the middle of a move. A slot and its tile refer to each other,
 * and both sides have to be changed together.
 */
#include "game/letters/Rack.h"

#include "common/random/Randomizer.h"
#include "common/text/Text.h"
#include "engine/input/HitArea.h"
#include "engine/templates/Describe.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/letters/Letter.h"
#include "presentation/sound/Sound.h"
#include "tutorial/FTUE.h"

namespace brackwell {

namespace {

void finishFlyingNewLetterTile(TileBase& tile) {
    Sound::play("Letter Tile Land");
    // The books are at rest while a swap slides or a bomb falls, but the move is not over. Its end unlocks the tile.
    const Game* game = Game::instance;
    static_cast<LetterTile&>(tile).setIsDraggable(!game || (game->grid->isReady && !game->isGridBusy()), true);
}

// A letter on a TL slot becomes "[A]", one on any other bonus "(A)".
std::string withToken(const std::string& letter, const BonusTile* bonus) {
    if (!bonus) {
        return letter;
    }
    return bonus->type() == BonusTile::Type::TL ? "[" + letter + "]" : "(" + letter + ")";
}

} // namespace

DESCRIBE(Rack) {
    FIELDS(slots);
}

template <class Test>
int Rack::findSlot(Test test) const {
    const auto found = std::ranges::find_if(slots, [&](const Ref<RackSlot>& slot) { return test(*slot); });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

int Rack::getLetterCount() const {
    return static_cast<int>(getLetterTiles().size());
}

std::vector<Ref<LetterTile>> Rack::getLetterTiles() const {
    std::vector<Ref<LetterTile>> tiles;
    for (const Ref<RackSlot>& slot : slots) {
        if (slot->letterTile) {
            tiles.push_back(slot->letterTile);
        }
    }
    return tiles;
}

int Rack::findEmptySlot() const {
    return findSlot([](const RackSlot& slot) { return !slot.letterTile; });
}

int Rack::findFirstUsedSlot() const {
    return findSlot([](const RackSlot& slot) { return slot.letterTile != nullptr; });
}

int Rack::findDropTargetSlot(const Node& dropTarget) const {
    // Compares the node itself, so a target of another rack gives −1.
    // LetterTile::determineHoverRack relies on that to tell the racks apart.
    return findSlot([&](const RackSlot& slot) { return &slot.dropCollider->node() == &dropTarget; });
}

int Rack::findBonusSlot(BonusTile::Type type) const {
    return findSlot([&](const RackSlot& slot) { return slot.bonus() && slot.bonus()->type() == type; });
}

int Rack::findEmptyBonusSlot(Randomizer& rng) const {
    std::vector<int> plainSlots;
    for (int index = 0; index < slotCount(); ++index) {
        if (!slots[index]->bonus()) {
            plainSlots.push_back(index);
        }
    }
    // The draw picks a place in the list, not a slot: with slots 0, 3 and 5 plain, a value of 2
    // means slot 5. When every slot has a bonus, no random value is taken.
    return plainSlots.empty() ? -1 : plainSlots[rng.getNextValue(0, static_cast<int>(plainSlots.size()) - 1)];
}

int Rack::getBonusCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const Ref<RackSlot>& slot) { return slot->bonus(); }));
}

void Rack::setSlotVisibility(int count) {
    for (int index = 0; index < slotCount(); ++index) {
        slots[index]->setActive(index < count);
    }
}

void Rack::enableTileInteraction(bool isEnabled, bool isDraggingTile) {
    for (const Ref<RackSlot>& slot : slots) {
        if (slot->letterTile) {
            slot->letterTile->setIsDraggable(isEnabled, !isDraggingTile);
        }
        if (isDraggingTile) {
            // During a drag the tiles' hit areas and the slots' drop targets are switched opposite
            // ways. With the tiles off, the pointer finds the slots beneath them, which is what
            // LetterTile::defineDragOver looks for.
            slot->dropCollider->setEnabled(!isEnabled);
        }
    }
}

void Rack::executeWordCallback() const {
    if (wordUpdateCallback) {
        wordUpdateCallback(getWord(), getWordScore());
    }
}

void Rack::removeLetter(LetterTile& tile) {
    tile.removeFromRack();
    executeWordCallback();
}

// Records the new place without a flight and without evicting anyone. The slot must be free and
// the tile already off its old rack, as LetterTile::dropOnRack sees to, or the old slot would
// still hold it.
void Rack::setLetter(LetterTile& tile, int slotIndex) {
    slots.at(slotIndex)->letterTile = &tile;
    tile.rack = this;
    tile.rackSlot = slotIndex;
    executeWordCallback();
}

// Moves a tile here from wherever it is and returns the one it pushed out, or null. The callback
// can run up to three times: for the evicted tile, for the tile's old rack and for the final
// state.
LetterTile* Rack::placeLetter(LetterTile& tile, int slotIndex, bool isNewLetter, float flyDelay) {
    // A tile that is already in this slot does not evict itself.
    LetterTile* evicted = tileAt(slotIndex) == &tile ? nullptr : tileAt(slotIndex);
    if (evicted) {
        removeLetter(*evicted);
    }
    if (tile.rack) {
        tile.rack->removeLetter(tile);
    }
    slots[slotIndex]->letterTile = &tile;
    // A new letter takes the slower flight and is unlocked by its landing callback; other moves
    // are fast and have no callback.
    tile.placeOnRack(this, slotIndex, "y", !isNewLetter, flyDelay,
                     isNewLetter ? TileBase::LandingCallback(&finishFlyingNewLetterTile) : nullptr);
    executeWordCallback();
    return evicted;
}

void Rack::placeBonus(BonusTile& bonus, int slot, bool isFastFly) {
    Sound::play("Flying Tile");
    // The bonus joins its slot on landing, so a word scored during the flight does not count it
    // yet.
    const auto land = [this, slot](TileBase& tile) { finishBonusFly(static_cast<BonusTile&>(tile), slot); };
    bonus.placeOnRack(this, slot, "z", isFastFly, 0, {this, land}, true);
}

void Rack::finishBonusFly(BonusTile& bonus, int slot) {
    Sound::play("Flying Tile Land");
    placeBonusImmediately(bonus, slot);
}

void Rack::placeBonusImmediately(BonusTile& bonusTile, int slotIndex) {
    RackSlot& slot = *slots.at(slotIndex);
    // A bonus that replaces another does not raise the count, which covers slots that had none.
    if (slot.bonus()) {
        slot.bonus()->node().destroy();
    } else {
        ++bonusesSinceReset;
    }
    slot.setBonus(&bonusTile);
    bonusTile.setActive(false);
    Game::instance->ftue->isWaiting = false;
    // The letters are the same, but the slot's multiplier may have changed the score.
    executeWordCallback();
}

void Rack::reset(bool alsoResetBonuses) {
    // Starts again from 0 even when the bonuses themselves are not reset.
    bonusesSinceReset = 0;
    for (const Ref<RackSlot>& slot : slots) {
        slot->reset(alsoResetBonuses);
    }
    executeWordCallback();
}

std::string Rack::getWord() const {
    std::string wordWithTokens;
    return getWord(wordWithTokens);
}

std::string Rack::getWord(std::string& wordWithTokens) const {
    std::string word;
    std::string tokens;
    for (const Ref<RackSlot>& slot : slots) {
        const LetterTile* tile = slot->letterTile;
        // An empty slot gives a space, so C, gap, T reads "C T" and is not mistaken for "CT".
        // Trimming removes the spaces at the ends, so the word does not tell where on the rack it
        // starts.
        word += tile ? tile->letter()->letter : " ";
        tokens += tile ? withToken(tile->letter()->letter, slot->bonus()) : " ";
    }
    wordWithTokens = Common::trim(tokens);
    return Common::trim(word);
}

int Rack::getWordScore() const {
    std::vector<PossibleWordLetter> letters;
    letters.reserve(slots.size());
    for (const Ref<RackSlot>& slot : slots) {
        // Empty slots are added too, as gaps worth 0, so that each letter's index is also its
        // slot.
        letters.emplace_back(slot->letterTile.get());
    }
    return getWordScoreAtStartSlot(letters, 0);
}

int Rack::getWordScoreAtStartSlot(const std::vector<PossibleWordLetter>& letters, int startSlot) const {
    int score = 0;
    // Letters that would lie beyond the last slot are left out of the score. A 4-point letter on a
    // multiplier of 3 adds 12, a wild adds 0 on any slot.
    for (int k = 0; k < std::ssize(letters) && startSlot + k < slotCount(); ++k) {
        score += letters[k].points() * slots.at(startSlot + k)->letterMultiplier();
    }
    return score;
}

int Rack::findBestFirstSlotForWord(const std::vector<PossibleWordLetter>& letters, int& bestScore) const {
    bestScore = 0;
    int best = 0;
    // Five letters on seven slots can start at 0, 1 or 2. A tie keeps the leftmost start; a word
    // longer than the rack, or worth nothing, gives slot 0 and score 0.
    for (int start = 0; start + std::ssize(letters) <= slotCount(); ++start) {
        if (const int score = getWordScoreAtStartSlot(letters, start); score > bestScore) {
            bestScore = score;
            best = start;
        }
    }
    return best;
}

} // namespace brackwell
