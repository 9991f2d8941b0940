// The tags that draw the icons of the currencies inside a label.
#pragma once

#include "common/currency/PlayerStat.h"

#include <optional>
#include <string>

namespace brackwell::RichTextSpriteAssets {

inline constexpr const char* COIN_ICON = "<sprite=\"Coin Icon\" index=0>";
inline constexpr const char* HINT_ICON = "<sprite=\"Word Hint Icon\" index=0>";

// The size is in percent of the text's. None for a currency without an icon.
std::optional<std::string> getCurrencySprite(PlayerStat currency, int size = 100);

} // namespace brackwell::RichTextSpriteAssets
