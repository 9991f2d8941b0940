#include "presentation/widgets/RichTextSpriteAssets.h"

#include <fmt/core.h>

namespace brackwell::RichTextSpriteAssets {

std::optional<std::string> getCurrencySprite(PlayerStat currency, int size) {
    if (currency != PlayerStat::coins && currency != PlayerStat::hints) {
        return std::nullopt;
    }
    const std::string tag = currency == PlayerStat::coins ? COIN_ICON : HINT_ICON;
    return size == 100 ? tag : fmt::format("<size={0}%>{1}</size>", size, tag);
}

} // namespace brackwell::RichTextSpriteAssets
