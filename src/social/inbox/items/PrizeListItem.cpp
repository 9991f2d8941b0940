/*
 * Shows a leaderboard prize or a raffle prize in the same view. init tells them apart by the
 * record's type, and sets the icons of both kinds each time, so that none stays from the last
 * record. It then picks the headline and the amount. Collecting plays a sound and answers the
 * record.
 */
#include "social/inbox/items/PrizeListItem.h"

#include "common/text/Formatting.h"
#include "common/text/Text.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "presentation/sound/Sound.h"
#include "presentation/widgets/RichTextSpriteAssets.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {

namespace {

constexpr int PRIZE_ICON_PERCENT = 170;

// Makes words of the enum's name, so that WORD_COUNT reads "word count". The leaderboard's name
// comes from the record and is put between tags, so it has to be escaped.
std::string leaderboardText(const std::string& leaderboard, GameType gameType) {
    std::string gameName = Common::toLower(enumName(gameType));
    std::replace(gameName.begin(), gameName.end(), '_', ' ');
    return fmt::format(
        "You won the weekly leaderboard for <nobr>{0}</nobr> in the <nobr>{1}</nobr> <nobr>game type!</nobr>",
        RichText::escape(leaderboard), gameName);
}

std::string raffleText(RaffleType type) {
    switch (type) {
    case RaffleType::EIGHT_LETTER_WORDS: return "You won the weekly raffle for spelling <nobr>8-letter words!</nobr>";
    case RaffleType::MULTIPLAYER_GAMES_FINISHED:
        return "You won the weekly raffle for playing multiplayer games!</nobr>";
    default: return "You won an unknown raffle type. This shouldn't happen.";
    }
}

} // namespace

DESCRIBE(PrizeListItem) {
    BASE(AcknowledgeableListItemBase);
    FIELDS(raffleTypeIcons, leaderboardIcon, raffleIcon);
}

void PrizeListItem::init(const InboxDataPtr& record) {
    InboxListItemBase::init(record);
    const bool isRaffle = record->type == InboxData::Type::RAFFLE_PRIZE;
    // A raffle has no game type and uses UNKNOWN; a leaderboard record without one is read as -1.
    const GameType gameType =
        isRaffle ? GameType::UNKNOWN : static_cast<GameType>(record->data.getValue("game_type", -1));
    leaderboardIcon->setActive(!isRaffle);
    raffleIcon->setActive(isRaffle);
    setGameTypeIcon(gameType);
    setRaffleTypeIcon(record->getRaffleType());
    mainLabel->setText(isRaffle ? raffleText(record->getRaffleType())
                                : leaderboardText(record->data.getValue("type", ""), gameType));

    // The amount may be under either key. A prize_amount of 250 is used as it is; if it is 0 or
    // absent, prizeAmount is read, and the result is 0 when that is absent too.
    const std::int64_t prize = amountOf(amountOf("prize_amount") != 0 ? "prize_amount" : "prizeAmount");
    // A currency without a sprite leaves the icon out, and the amount still shows.
    amountLabel->setText(
        fmt::format("Collect {0} <size=125%>{1}</size>",
                    RichTextSpriteAssets::getCurrencySprite(currency(), PRIZE_ICON_PERCENT).value_or(""),
                    Common::formatNumber(prize)));
}

void PrizeListItem::acknowledgeClicked() {
    Sound::play("Positive");
    answer();
}

} // namespace brackwell
