// The kinds of book, which saved games store by number. ANY and NONE are never books: they say what a meter collects.
#pragma once

#include "engine/core/EnumNames.h"

namespace brackwell {

enum class BlockType { NONE = -1, ANY = 0, FREE = 1, RED = 2, GREEN = 3, BLUE = 4, CYAN = 5, MAGENTA = 6, YELLOW = 7 };
NAME_ENUM(BlockType, NONE, ANY, FREE, RED, GREEN, BLUE, CYAN, MAGENTA, YELLOW);

} // namespace brackwell
