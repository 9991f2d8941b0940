/*
 * Loads the badge definitions into a map that owns them, and sorts a list of pointers to its
 * entries for display. Those pointers stay good because a std::map doesn't move its entries and
 * nothing here erases one. init has to run before processProductCosts, which writes prices into
 * the badges already loaded.
 */
#include "online/player/BadgeType.h"

#include "common/collections/Enums.h"
#include "common/json/JSON.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace brackwell {

namespace {

constexpr const char* DEFINITIONS_FILE = "data/badges.json";

std::map<BadgeType::enumIndex, BadgeType> allIndexed;
std::vector<const BadgeType*> inBadgeOrder;

// The parentheses themselves disappear: "Score (10 K)" shows as "Score 10 K", with "10 K" kept on
// one line.
std::string parenthesesToNoBreak(std::string_view text) {
    std::string markup;
    for (const char character : text) {
        markup += character == '(' ? "<nobr>" : character == ')' ? "</nobr>" : std::string(1, character);
    }
    return markup;
}

} // namespace

BadgeType::BadgeType(enumIndex index, std::string_view assetName, std::string description)
    : index(index), description(std::move(description)) {
    // "12 Word Master" gives the sort order 12 and the name "Word Master". Without a blank, the
    // whole text serves as both prefix and display name.
    const std::size_t blank = assetName.find(' ');
    const std::string_view prefix = assetName.substr(0, blank);
    if (!Common::tryParse(prefix, sortOrder)) {
        Log::warning("BadgeType {0} doesn't have the proper naming convention to parse the sort order from the prefix. "
                     "parts[0] = {1}",
                     assetName, prefix);
    }
    displayName = parenthesesToNoBreak(blank == std::string_view::npos ? assetName : assetName.substr(blank + 1));
}

void BadgeType::init() {
    const JSON definitions(Resources::read(DEFINITIONS_FILE).value_or(""));
    for (const auto& [key, json] : definitions.getStringJSONDict()) {
        // Keys that name no badge all become UNKNOWN, so the first of them takes that entry and
        // the others are dropped.
        const enumIndex index = Common::parseEnum(key, enumIndex::UNKNOWN);
        const auto [entry, isNew] =
            allIndexed.try_emplace(index, index, json.getValue("name", ""), json.getValue("description", ""));
        // Without this test, a repeated index would put the same badge into the list twice.
        if (isNew) {
            inBadgeOrder.push_back(&entry->second);
        }
    }
    std::ranges::sort(inBadgeOrder, sort);
}

const std::vector<const BadgeType*>& BadgeType::all() {
    return inBadgeOrder;
}

const BadgeType* BadgeType::find(enumIndex index) {
    const auto found = allIndexed.find(index);
    return found == allIndexed.end() ? nullptr : &found->second;
}

bool BadgeType::sort(const BadgeType* a, const BadgeType* b) {
    // The index breaks ties, so badges with equal sort orders still have a fixed order.
    return std::tie(a->sortOrder, a->index) < std::tie(b->sortOrder, b->index);
}

void BadgeType::processProductCosts(const JSON& productCosts) {
    for (auto& [index, badge] : allIndexed) {
        // Prices are keyed by the badge's number as text, "3" for LEADERBOARD_WINNER_WORDS. A
        // badge missing from the reply goes back to 0, even if it had a price before.
        badge.buyCostCoins = productCosts.getValue(std::to_string(badge.number()), 0);
    }
}

std::string BadgeType::badgeSpriteName() const {
    // The drawing is found by the enumerator's name, so renaming one means renaming its sprite.
    return std::string(enumName(index));
}

Sprite BadgeType::spriteSmall() const {
    return spriteLarge();
}

Sprite BadgeType::spriteLarge() const {
    return Sprite(badgeSpriteName());
}

} // namespace brackwell
