// Shelving earned books. One call fills at most the current room; what is left over waits for the next.
#include "commands/Command.h"
#include "rules/Badges.h"
#include "rules/Balances.h"

#include <algorithm>

namespace brackwell::server {
namespace {

// Returns whether the room is now full.
bool fillRoom(const Call& call) {
    const std::string& playerId = call.playerId;
    const int64_t subject = Balances::get(call, playerId, Stat::LIBRARY_SUBJECT);
    if (subject >= call.economy.librarySubjects) {
        return false;
    }
    const int64_t space =
        std::max<int64_t>(0, call.economy.libraryRoomCapacity - Balances::get(call, playerId, Stat::BOOKS_PLACED));
    const int64_t placed = std::min(space, Balances::get(call, playerId, Stat::BOOKS));
    Balances::add(call, playerId, Stat::BOOKS, -placed);
    if (placed < space) {
        Balances::add(call, playerId, Stat::BOOKS_PLACED, placed);
        return false;
    }
    Balances::set(call, playerId, Stat::BOOKS_PLACED, 0);
    Balances::set(call, playerId, Stat::LIBRARY_SUBJECT, subject + 1);
    Badges::award(call, playerId, Badge::FIRST_LIBRARY_SUBJECT + subject);
    return true;
}

Dictionary placeLibraryBooks(const Call& call) {
    const bool didFinishSubject = fillRoom(call);
    return merged({{"didFinishSubject", didFinishSubject}}, Balances::all(call, call.playerId));
}

} // namespace

Commands libraryCommands() {
    return {{"placeLibraryBooks", placeLibraryBooks, Effect::CHANGES}};
}

} // namespace brackwell::server
