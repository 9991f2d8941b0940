// A row of slots for letter tiles: the letter rack, where earned letters land, or the word rack, on which the player
// spells. The rack also owns the rule by which letters score.
#pragma once

#include "game/letters/BonusTile.h"
#include "game/letters/LetterTile.h"
#include "game/letters/PossibleWord.h"
#include "game/letters/RackSlot.h"

namespace brackwell {

class Randomizer;

class Rack : public Component {
public:
    std::vector<Ref<RackSlot>> slots;
    // Hears of every change, with the word and its letter score.
    Callback<void(const std::string&, int)> wordUpdateCallback;

    int slotCount() const { return static_cast<int>(slots.size()); }
    // Null for an empty slot.
    LetterTile* tileAt(int slotIndex) const { return slots.at(slotIndex)->letterTile; }

    int getLetterCount() const;
    bool getIsUsingFullRack() const { return findEmptySlot() < 0; }
    std::vector<Ref<LetterTile>> getLetterTiles() const;

    // Each search gives -1 for none.
    int findEmptySlot() const;
    int findFirstUsedSlot() const;
    int findDropTargetSlot(const Node& dropTarget) const;
    int findBonusSlot(BonusTile::Type type) const;
    int findEmptyBonusSlot(Randomizer& rng) const;

    // The bonuses put on slots that had none, since the last reset of any kind.
    int bonusCount() const { return bonusesSinceReset; }
    int getBonusCount() const;

    void setSlotVisibility(int count);
    // During a drag the tiles stop taking the pointer, without changing colour, and the slots take it instead.
    void enableTileInteraction(bool isEnabled, bool isDraggingTile);
    void executeWordCallback() const;

    void removeLetter(LetterTile& tile);
    // Without a flight.
    void setLetter(LetterTile& tile, int slotIndex);
    // With a flight, which is slow and flips for a new letter. Gives the tile that it pushed out, if any.
    LetterTile* placeLetter(LetterTile& tile, int slotIndex, bool isNewLetter = false, float flyDelay = 0);
    void placeBonus(BonusTile& bonus, int slot, bool isFastFly);
    void placeBonusImmediately(BonusTile& bonusTile, int slotIndex);
    void reset(bool alsoResetBonuses);

    // A gap between letters reads as a blank. The tokens mark the bonuses: "(C)A[T]".
    std::string getWord() const;
    std::string getWord(std::string& wordWithTokens) const;
    int getWordScore() const;
    int getWordScoreAtStartSlot(const std::vector<PossibleWordLetter>& letters, int startSlot) const;
    int findBestFirstSlotForWord(const std::vector<PossibleWordLetter>& letters, int& bestScore) const;

private:
    template <class Test>
    int findSlot(Test test) const;
    void finishBonusFly(BonusTile& bonus, int slot);

    int bonusesSinceReset = 0;
};

} // namespace brackwell
