// The balances of a player. The members' names are also the keys and currency names in the server's documents.
#pragma once

#include "engine/core/EnumNames.h"

namespace brackwell {

enum class PlayerStat { unknown = -1, coins, hints, books, booksPlaced, librarySubject };
NAME_ENUM(PlayerStat, coins, hints, books, booksPlaced, librarySubject, unknown);

} // namespace brackwell
