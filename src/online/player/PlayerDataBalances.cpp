// PlayerData: coins, hints and the other balances.
#include "common/collections/Enums.h"
#include "common/text/Formatting.h"
#include "online/Screens.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/widgets/RichTextSpriteAssets.h"

#include <fmt/core.h>

namespace brackwell::PlayerData {

namespace {

constexpr int PRIZE_ICON_PERCENT = 133;
// Typed as 64 bits so that it matches the balances when it serves as a default value.
constexpr std::int64_t NOTHING = 0;

std::map<PlayerStat, std::int64_t> statBalance;

bool addCurrencyCallback(const std::string& request, const JSON& reply, bool success) {
    // A reply with a "failedReason" counts as a failure even when the request itself succeeded.
    if (!success || !reply.getValue("failedReason", "").empty()) {
        AlertDialog::showAlert("Failed to add currency.");
    } else if (reply) {
        // The amount and currency are read back from the request that was sent; only the new
        // balance is taken from the reply.
        const JSON asked = APIManager::getRequestJSON(request);
        Screens::showGrant(asked.getValue("amount", NOTHING), reply.getValue("balance", NOTHING),
                           Common::parseEnum(asked.getValue("currency", ""), PlayerStat::unknown),
                           "Granted from the dev panel.");
    }
    return true;
}

} // namespace

std::int64_t getBalance(PlayerStat currency) {
    // Looks the stat up without operator[], which would add an entry for each stat that is merely
    // read.
    const auto found = statBalance.find(currency);
    return found == statBalance.end() ? NOTHING : found->second;
}

void setStatBalance(PlayerStat stat, std::int64_t amount, bool isImmediate) {
    statBalance[stat] = amount;
    // Coins and hints have meter boxes, and books affect the counters. Other stats are stored
    // without a refresh.
    if (stat == PlayerStat::coins || stat == PlayerStat::hints) {
        Screens::refreshMeterBoxes(stat, isImmediate);
    } else if (stat == PlayerStat::books) {
        Screens::refreshCounters();
    }
}

void setStatBalanceFromStatupData(const JSON& playerJson) {
    // Goes through all the members of the enum, so a stat missing from the data is set to 0 rather
    // than left at its old value.
    for (const auto& [stat, key] : enumMembers<PlayerStat>()) {
        setStatBalance(stat, playerJson.getValue(key, NOTHING), true);
    }
}

void setStatBalanceFromResponse(const JSON& response) {
    if (response.hasKey("currency")) {
        const PlayerStat stat = Common::parseEnum(response.getValue("currency", ""), PlayerStat::unknown);
        // Without a "balance" the present one is set again, which changes no amount but still
        // refreshes the display.
        setStatBalance(stat, response.getValue("balance", getBalance(stat)));
    }
}

void setStatBalanceFromArgs(const Dictionary& args) {
    const PlayerStat currency = DictionaryExt::getValueWithDefault(args, "currency", PlayerStat::unknown);
    const std::int64_t balance = DictionaryExt::getValueWithDefault(args, "balance", NOTHING);
    const std::int64_t prize = DictionaryExt::getValueWithDefault(args, "prize", NOTHING);
    if (currency == PlayerStat::unknown) {
        return;
    }
    // A positive balance wins over a prize. With 200 at hand, a balance of 500 and a prize of 50
    // give 500, while the prize alone gives 250. Zero stands for "not given", so a balance can't
    // be set to 0 this way.
    if (balance > 0) {
        setStatBalance(currency, balance);
    } else if (prize > 0) {
        setStatBalance(currency, getBalance(currency) + prize);
    }
}

bool adjustCurrencyBalance(PlayerStat currency, std::int64_t amount) {
    const std::int64_t balance = getBalance(currency) + amount;
    // With 30 at hand, -50 would give -20 and is refused with nothing changed, while -30 gives 0
    // and is accepted. The change is local; no request is sent.
    if (balance < 0) {
        return false;
    }
    setStatBalance(currency, balance);
    return true;
}

void addCurrency(PlayerStat currency, std::int64_t amount, const std::string& reason) {
    // The currency travels by its enum name, which addCurrencyCallback later parses back out of
    // the request.
    APIManager::call("addCurrency", &addCurrencyCallback,
                     {{"currency", enumName(currency)}, {"amount", amount}, {"reason", reason}});
}

std::string getFormattedStatString(PlayerStat currency, std::int64_t amount, int iconSizePercent) {
    // The nobr tags keep icon and number on one line. Without an icon the number is still shown.
    return fmt::format("<nobr>{0} {1}</nobr>",
                       RichTextSpriteAssets::getCurrencySprite(currency, iconSizePercent).value_or(""),
                       Common::formatNumber(amount));
}

std::string getFormattedPrizeString(std::int64_t amount, PlayerStat currency) {
    return getFormattedStatString(currency, amount, PRIZE_ICON_PERCENT);
}

} // namespace brackwell::PlayerData
