// The records of a word-count game's moves. With the game's seed they are all that a replay needs. Servers keep them
// for other players to watch, so their keys never change.
#pragma once

#include "common/json/Dictionary.h"
#include "game/SpecialMode.h"

namespace brackwell {

class Block;
class JSON;
class LetterTile;
class Rack;

namespace ReplayMove {

inline constexpr const char* SWAP = "swap";
inline constexpr const char* PLAY_WORD = "playWord";
inline constexpr const char* TRASH = "trash";
inline constexpr const char* WILD = "wild";
inline constexpr const char* BENEFIT_BLOCK = "benefitBlock";

// After the two books have exchanged their cells.
Dictionary swap(const Block& pressed, const Block& partner);
// Before the word rack is cleared.
Dictionary playWord(const Rack& wordRack);
// Before the tile is destroyed.
Dictionary trash(const LetterTile& tile);
// Before the tile changes.
Dictionary wild(const LetterTile& tile, std::string_view changeTo);
Dictionary benefitBlock(SpecialMode specialMode, const Block& block);

// A record as a saved game holds it, with its numbers turned back into numbers.
Dictionary restore(const JSON& saved);

} // namespace ReplayMove
} // namespace brackwell
