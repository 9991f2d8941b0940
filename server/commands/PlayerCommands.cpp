// The player's own record: making and deleting it, its name, look and settings, and what coins and hints buy.
#include "commands/Command.h"
#include "common/text/Text.h"
#include "engine/core/Strings.h"
#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/Players.h"

#include <cstdlib>

namespace brackwell::server {
namespace {

// Handles the requests that make, delete, rename and dress up a player, and those that spend coins
// or hints. Most handlers read their arguments through call.args, change one player's rows and
// answer with an empty Dictionary; those that spend something answer with the new balance instead.
// Avatars are shared work: buying one records the picture as owned and then runs the same handler
// that a plain change of avatar uses. playerCommands ties each request name to its handler, and
// createPlayer alone is open to a caller who has no player yet.
constexpr size_t MAX_NAME_CHARACTERS = 20;
constexpr size_t MAX_TYPED_NAME_BYTES = 4096;
constexpr int64_t MAX_FTUE_NUMBER = 100;

Dictionary createPlayer(const Call& call) {
    return Players::describe(call, Players::create(call));
}

Dictionary deletePlayer(const Call& call) {
    Players::remove(call, call.playerId);
    return {};
}

// As the app's text field takes a paste: a line break or tab is a space, and any other control character is dropped.
// Other players' lists give a name one line.
std::string oneLine(std::string_view text) {
    std::string line;
    // Works byte by byte on UTF-8: the bytes of a multi-byte character are all 0x80 or above, so
    // none is mistaken for a control character. The cast matters where char is signed, since those
    // bytes would be negative and get dropped. For example, "A\tB\r\n" becomes "A B ", and the
    // caller trims the last space.
    for (const char byte : text) {
        if (byte == '\n' || byte == '\t') {
            line += ' ';
        } else if (static_cast<unsigned char>(byte) >= ' ' && byte != '\x7F') {
            line += byte;
        }
    }
    return line;
}

Dictionary updatePlayerName(const Call& call) {
    // The order counts: line breaks become spaces before the trim, so those at the ends go too,
    // and the cut to 20 characters comes last, so leading blanks use up none of them.
    const std::string typed = call.args.optionalText("name", MAX_TYPED_NAME_BYTES);
    // Trimmed as the app trims the name that it shows its player, wide and no-break spaces too.
    call.db.run("UPDATE players SET name = ? WHERE id = ?",
                {Strings::firstCharacters(Common::trim(oneLine(typed)), MAX_NAME_CHARACTERS), call.playerId});
    return {};
}

Dictionary updatePlayerFtueNumber(const Call& call) {
    call.db.run("UPDATE players SET ftue_number = ? WHERE id = ?",
                {call.args.number("ftueNumber", 1, MAX_FTUE_NUMBER), call.playerId});
    return {};
}

Dictionary setColorBlind(const Call& call) {
    call.db.run("UPDATE players SET is_color_blind = ? WHERE id = ?",
                {int64_t{call.args.flag("isColorBlind")}, call.playerId});
    return {};
}

// A negative index is the same picture, mirrored.
int64_t requestedAvatar(const Call& call) {
    // With 50 avatars the range is -49 to 49. Picture 0 has no mirrored form, because -0 is 0.
    const int64_t last = call.economy.avatarCount - 1;
    return call.args.number("avatarIndex", -last, last);
}

bool ownsAvatar(const Call& call, int64_t picture) {
    // Free pictures are the lowest indices and have no row in avatars. Pass the picture without
    // its sign: a negative index would count as free.
    return picture < call.economy.freeAvatars ||
           call.db.exists("SELECT 1 FROM avatars WHERE player_id = ? AND avatar = ?", {call.playerId, picture});
}

Dictionary updatePlayerAvatar(const Call& call) {
    const int64_t avatar = requestedAvatar(call);
    if (!ownsAvatar(call, std::abs(avatar))) {
        throw BadRequest("That avatar has not been bought.");
    }
    // The sign is stored, though ownership was checked without it, so owning a picture covers both
    // ways of facing.
    call.db.run("UPDATE players SET avatar_index = ? WHERE id = ?", {avatar, call.playerId});
    return {};
}

Dictionary buyAvatar(const Call& call) {
    // A picture that is free or already owned skips the payment, so asking twice costs nothing and
    // merely selects it.
    if (const int64_t picture = std::abs(requestedAvatar(call)); !ownsAvatar(call, picture)) {
        Balances::spendCoins(call, call.playerId, call.economy.avatarCoinCost);
        call.db.run("INSERT INTO avatars VALUES (?, ?)", {call.playerId, picture});
    }
    // Reads the same "avatarIndex" again and checks ownership, so the row in avatars has to be
    // there first.
    updatePlayerAvatar(call);
    return Balances::report(call, call.playerId);
}

Dictionary buyBadge(const Call& call) {
    // The upper bound makes the cast to int lossless.
    const auto badge = static_cast<int>(call.args.number("badgeId", 0, INT32_MAX));
    const auto price = call.economy.badgeProductCosts.find(badge);
    if (price == call.economy.badgeProductCosts.end()) {
        throw Refusal("This badge is not for sale.");
    }
    // Awarding doubles as the check for a duplicate, and comes before the payment so that a badge
    // already held costs nothing.
    if (!Badges::award(call, call.playerId, badge)) {
        throw Refusal("You already have this badge.");
    }
    Balances::spendCoins(call, call.playerId, price->second);
    return Balances::report(call, call.playerId);
}

Dictionary useWordHint(const Call& call) {
    // Having no hint left is an ordinary answer, not an exception, so the reply still carries the
    // balance. Nothing is subtracted at zero, so a use never takes the count below it.
    const bool hasHint = Balances::get(call, call.playerId, Stat::HINTS) > 0;
    if (hasHint) {
        Balances::add(call, call.playerId, Stat::HINTS, -1);
    }
    return merged({{"success", hasHint}, {"reason", hasHint ? "" : "You don't have any word hints left."}},
                  Balances::report(call, call.playerId, Stat::HINTS));
}

} // namespace

Commands playerCommands() {
    return {
        {"createPlayer", createPlayer, Effect::CHANGES, Caller::ANYONE, News::WITHHELD},
        {"deletePlayer", deletePlayer, Effect::CHANGES},
        {"updatePlayerName", updatePlayerName, Effect::CHANGES},
        {"updatePlayerFtueNumber", updatePlayerFtueNumber, Effect::CHANGES},
        {"setColorBlind", setColorBlind, Effect::CHANGES},
        {"updatePlayerAvatar", updatePlayerAvatar, Effect::CHANGES},
        {"buyAvatar", buyAvatar, Effect::CHANGES},
        {"buyBadge", buyBadge, Effect::CHANGES},
        {"useWordHint", useWordHint, Effect::CHANGES},
    };
}

} // namespace brackwell::server
