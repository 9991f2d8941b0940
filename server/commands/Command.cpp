/*
 * Joins the command tables of all the families into one list, built on first use, in which Api
 * finds the command that a request names.
 */
#include "commands/Command.h"

#include "rules/Balances.h"

#include <algorithm>
#include <iterator>

namespace brackwell::server {

const Commands& allCommands() {
    static const Commands all = [] {
        Commands commands;
        for (const auto family : {accountCommands, developerCommands, friendCommands, historyCommands, inboxCommands,
                                  libraryCommands, matchCommands, playerCommands, resultCommands, startupCommands,
                                  storeCommands, weeklyCommands, wordGuessCommands}) {
            std::ranges::copy(family(), std::back_inserter(commands));
        }
        return commands;
    }();
    return all;
}

const Command* findCommand(std::string_view name) {
    const Commands& all = allCommands();
    const auto found = std::ranges::find(all, name, &Command::name);
    // The pointer stays valid because the list is static and doesn't change once it is built.
    return found == all.end() ? nullptr : &*found;
}

int64_t tierValue(const Call& call, std::string_view key, const std::vector<int64_t>& tiers) {
    // Tiers count from 1 in a request but from 0 in the vector: of three tiers, number 3 is
    // tiers[2].
    return tiers[call.args.number(key, 1, std::ssize(tiers)) - 1];
}

void requireCoins(const Call& call) {
    if (call.args.text("currency") != Stat::COINS) {
        throw BadRequest("\"currency\" must be \"coins\".");
    }
}

} // namespace brackwell::server
