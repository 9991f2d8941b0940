// One command of the API: who may send it, and the function that carries it out and returns its "response".
// Each family of commands has a file of its own, which ends in the family's table.
#pragma once

#include "core/Arguments.h"
#include "core/Context.h"

namespace brackwell::server {

struct Call : Context {
    Arguments args;
    // Empty when the request names no player that exists, which only a command for anyone ever sees.
    std::string playerId;
};

enum class Caller { ANYONE, PLAYER };

// The answer to a command that changes something is kept, and given again when the request is repeated.
enum class Effect { READS, CHANGES };

// Whether the caller's events and chat messages ride on the reply.
enum class News { SENT, WITHHELD };

struct Command {
    std::string_view name;
    Dictionary (*run)(const Call& call);
    Effect effect;
    Caller caller = Caller::PLAYER;
    News news = News::SENT;
};

using Commands = std::vector<Command>;

Commands accountCommands();
Commands developerCommands();
Commands friendCommands();
Commands historyCommands();
Commands inboxCommands();
Commands libraryCommands();
Commands matchCommands();
Commands playerCommands();
Commands resultCommands();
Commands startupCommands();
Commands storeCommands();
Commands weeklyCommands();
Commands wordGuessCommands();

const Commands& allCommands();
// Null for an unknown name.
const Command* findCommand(std::string_view name);

// The value of the tier whose number the request gives.
int64_t tierValue(const Call& call, std::string_view key, const std::vector<int64_t>& tiers);
// Checks that the request's "currency" is coins, the only one that is wagered or given away.
void requireCoins(const Call& call);

} // namespace brackwell::server
