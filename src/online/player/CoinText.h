// Amounts of coins as rich text, with the coin in front.
#pragma once

#include "online/player/PlayerData.h"

namespace brackwell::CoinText {

inline std::string plain(std::int64_t amount) {
    return PlayerData::getFormattedStatString(PlayerStat::coins, amount);
}

// With a larger picture, for buttons and headings.
inline std::string prominent(std::int64_t amount, PlayerStat currency = PlayerStat::coins) {
    return PlayerData::getFormattedPrizeString(amount, currency);
}

} // namespace brackwell::CoinText
