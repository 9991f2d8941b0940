// One place of a rack. A bonus belongs to the slot, not to the tile in it, so it stays for every later word.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class BonusTile;
class HitArea;
class Image;
class LetterTile;

class RackSlot : public Component {
public:
    Ref<Image> image;
    Ref<HitArea> dropCollider;
    Ref<LetterTile> letterTile;

    BonusTile* bonus() const { return bonusTile; }
    void setBonus(BonusTile* value);
    // What a letter's points are multiplied by here: 1, 2 or 3.
    int letterMultiplier() const { return multiplier; }

    // Also takes the tile's letter out of play.
    void destroyLetter();
    void reset(bool alsoResetBonuses);

private:
    DESCRIBED;

    void lateUpdate() override;

    Ref<Node> letterBonus2X;
    Ref<Node> letterBonus3X;
    // Small copies of the markers, for when a tile hides them.
    std::vector<Ref<Node>> whileCovered;
    Ref<BonusTile> bonusTile;
    int multiplier = 1;
};

} // namespace brackwell
