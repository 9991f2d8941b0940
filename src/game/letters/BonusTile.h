// A double-letter or triple-letter bonus. It flies from the meter to a slot of the word rack, and then rests there
// hidden while the slot shows its marker.
#pragma once

#include "game/letters/TileBase.h"

namespace brackwell {

class BonusTile : public TileBase {
public:
    enum class Type { DL = 0, TL = 1 };

    Type type() const { return bonusType; }
    // What it multiplies a letter's points by.
    int multiplier() const { return bonusType == Type::DL ? 2 : 3; }
    void setType(Type value);

private:
    DESCRIBED;

    Ref<Node> doubleLetter;
    Ref<Node> tripleLetter;
    Type bonusType = Type::DL;
};

} // namespace brackwell
