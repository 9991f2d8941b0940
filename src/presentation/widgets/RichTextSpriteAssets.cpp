/*
 * Looks up the icon tag of a currency and, if asked, scales it.
 */
#include "presentation/widgets/RichTextSpriteAssets.h"

#include <fmt/core.h>

#include <map>

namespace brackwell::RichTextSpriteAssets {
namespace {

const std::map<PlayerStat, std::string> currencyIcons = {{PlayerStat::coins, COIN_ICON},
                                                         {PlayerStat::hints, HINT_ICON}};

} // namespace

std::optional<std::string> getCurrencySprite(PlayerStat currency, int size) {
    const auto icon = currencyIcons.find(currency);
    if (icon == currencyIcons.end()) {
        return std::nullopt;
    }
    const std::string& tag = icon->second;
    // A size of 50 puts the icon between an opening size tag of 50% and its closing tag. 100 is
    // the text's own size and needs no wrapping.
    return size == 100 ? tag : fmt::format("<size={0}%>{1}</size>", size, tag);
}

} // namespace brackwell::RichTextSpriteAssets
