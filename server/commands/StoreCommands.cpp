// Coins bought in the store. The local server has no store to ask, so it takes each new receipt at its word.
#include "commands/Command.h"
#include "rules/Balances.h"

#include <algorithm>

namespace brackwell::server {
namespace {

Dictionary addPurchase(const Call& call) {
    const std::string receipt = call.args.text("receipt");
    const auto& products = call.economy.products;
    const auto product = std::ranges::find(products, call.args.text("productId"), &Economy::Product::id);
    if (product == products.end()) {
        throw BadRequest("There is no such product.");
    }
    if (call.db.run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?)",
                    {receipt, call.playerId, product->id, product->coins}) > 0) {
        Balances::add(call, call.playerId, Stat::COINS, product->coins);
    }
    // A client that missed the first reply still gets to thank the player for what the receipt paid.
    const int64_t granted =
        call.db.number("SELECT coins FROM purchases WHERE receipt = ? AND player_id = ?", {receipt, call.playerId});
    return merged({{"grantAmount", granted}}, Balances::report(call, call.playerId));
}

} // namespace

Commands storeCommands() {
    return {{"addPurchase", addPurchase, Effect::CHANGES}};
}

} // namespace brackwell::server
