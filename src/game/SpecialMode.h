// What a meter does when it fires. The numbers are written into replays, so they never change.
#pragma once

#include "engine/core/EnumNames.h"

namespace brackwell {

enum class SpecialMode {
    NONE = 0,
    BOMB = 1,
    ROW = 2,
    COLUMN = 3,
    ALL_OF_COLOR = 4,
    CHANGE_LETTER = 5,
    INCREASE_LETTER_MULTIPLIER = 6,
    INCREASE_WORD_MULTIPLIER = 7,
    INCREASE_WILDS = 8,
    INCREASE_WORD_COUNT = 9,
};
NAME_ENUM(SpecialMode, NONE, BOMB, ROW, COLUMN, ALL_OF_COLOR, CHANGE_LETTER, INCREASE_LETTER_MULTIPLIER,
          INCREASE_WORD_MULTIPLIER, INCREASE_WILDS, INCREASE_WORD_COUNT);

} // namespace brackwell
