// What a client needs to get going and to stay in touch: start-up data, the time, the poll and its log.
#include "commands/Command.h"
#include "common/encoding/PackedText.h"
#include "core/Calendar.h"
#include "engine/core/Log.h"
#include "rules/Players.h"

namespace brackwell::server {
namespace {

// Answers the requests that a client makes on starting and while it stays connected. startup puts
// together the whole first reply from helpers: the settings and time, the player, the friends and
// the products. The settings come from call.economy and call.setup, so a change there reaches
// clients with their next start-up. The other handlers are small: they give the time, answer a
// poll with an empty Dictionary, or write a client's message to the log.
constexpr size_t MAX_LOG_BYTES = 64 * 1024;
constexpr std::string_view FIRST_VERSION = "1.0.0";

// One instant in two forms, both taken from call.now so that they agree. describeSystem merges the
// same pair into the start-up data.
Dictionary getTimestamp(const Call& call) {
    return {{"timestamp", call.now}, {"serverTime", Calendar::format(call.now)}};
}

ValueList describeTiers(const std::vector<int64_t>& values) {
    ValueList tiers;
    for (const int64_t value : values) {
        // Tiers are numbered from 1 by the size of the list before the new entry goes in: values
        // 10 and 50 become tier 1 with 10 and tier 2 with 50. The order of the economy's list
        // therefore decides the numbers.
        tiers.emplace_back(Dictionary{{"tier", std::ssize(tiers) + 1}, {"tier_value", value}});
    }
    return tiers;
}

Dictionary describeSystem(const Call& call) {
    const Economy& economy = call.economy;
    Dictionary system{
        {"urls", economy.urls},
        {"minRequiredVersionAndroid", economy.minRequiredVersion},
        {"latestVersionAndroid", economy.latestVersion},
        {"badgeProductCosts", economy.badgeProductCosts},
        {"avatarCoinCost", economy.avatarCoinCost},
        {"wordHintsPrize", economy.wordHintsPrize},
        {"logClientMessagesToServer", false},
        {"gameHistoryDays", economy.gameHistoryDays},
        {"playerMessageDays", economy.playerMessageDays},
        {"wagerTiers", describeTiers(economy.wagerTiers)},
        {"playerCountTiers", describeTiers(economy.playerCountTiers)},
        {"wordGuessPrizes", economy.wordGuessPrizes},
        {"dailyBonusWordGuessPrizes", economy.dailyBonusWordGuessPrizes},
        {"leaderboardPrize", economy.leaderboardPrize},
        {"wordsVersion", economy.wordsVersion},
    };
    // The word list is packed and sent only to a client whose copy is older. One that names no
    // version counts as 0, so it gets the list whenever the current version is above that.
    if (call.args.json().getValue("wordsVersion", 0) < economy.wordsVersion) {
        system["wordsZip"] = PackedText::pack(call.setup.readWordList());
    }
    return merged(merged(system, getTimestamp(call)), call.setup.systemOverrides);
}

ValueList describeProducts(const Economy& economy) {
    ValueList products;
    for (const Economy::Product& product : economy.products) {
        // Every product is a consumable grant of coins; only the id, title, amount and price
        // multiplier differ.
        products.emplace_back(Dictionary{{"product_id", product.id},
                                         {"title", product.title},
                                         {"grant_type", "COINS"},
                                         {"grant_value", product.coins},
                                         {"priceMultiplier", product.priceMultiplier},
                                         {"consumable", true},
                                         {"enabled", true},
                                         {"minVersion", FIRST_VERSION}});
    }
    return products;
}

Dictionary describePlayer(const Call& call) {
    // There are three cases: a known caller gets their own record, a device that sends no id gets
    // a blank one and no player is made, and a device whose id is no longer known gets a new
    // player.
    if (!call.playerId.empty()) {
        return Players::describe(call, call.playerId);
    }
    // A device without a player goes on to ask for one. One whose player is gone would not, so it is handed one.
    if (call.args.optionalText("playerId").empty()) {
        return {{"playerId", ""}, {"createDate", Calendar::format(call.now)}};
    }
    return Players::describe(call, Players::create(call));
}

// The friends are joined to profiles, so one without a row there is left out of the list.
Dictionary startup(const Call& call) {
    return {{"system", describeSystem(call)},
            {"player", describePlayer(call)},
            {"friends", call.db.objects(R"(SELECT friend_id, name, avatar_index, xp, badges FROM friends
                                           JOIN profiles ON profiles.player_id = friend_id WHERE friends.player_id = ?)",
                                        {call.playerId})},
            {"products", describeProducts(call.economy)}};
}

// The events and messages that ride on every reply are all that it is for.
Dictionary checkEvents(const Call&) {
    return {};
}

Dictionary logClientMessage(const Call& call) {
    // The client's text is limited in size and sanitized before it is logged. As anyone may call
    // this, the player id in the line can be empty.
    Log::warning("Client {0}: {1}", call.playerId, JSON::sanitizeString(call.args.text("message", MAX_LOG_BYTES)));
    return {};
}

} // namespace

Commands startupCommands() {
    return {
        {"startup", startup, Effect::READS, Caller::ANYONE},
        {"getTimestamp", getTimestamp, Effect::READS, Caller::ANYONE},
        {"checkEvents", checkEvents, Effect::READS},
        {"logClientMessage", logClientMessage, Effect::READS, Caller::ANYONE, News::WITHHELD},
    };
}

} // namespace brackwell::server
