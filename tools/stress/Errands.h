// For each command that the app sends, the touches that make it do so, from the menu of a rich tester with samples.
#pragma once

#include "stress/Visitor.h"

#include <span>

namespace brackwell {

struct Errand {
    // Whether the player is to be told of a failure. Some commands are only tried again later, or matter too little.
    enum class Failure { SHOWN, QUIET };

    const char* command;
    // Lines of the driver's, and a few of an errand's own, parted by ";". A bare target is tapped.
    const char* steps;
    Failure failure = Failure::SHOWN;
    // A command that the server carried out, though its reply was lost, may be settled by a later reply instead.
    bool (*isSettled)() = nullptr;

    static std::span<const Errand> all();

    // Rests before each step. Stops, and gives false, at the first that can't be done or once `isOver` says so.
    bool run(Visitor& visitor, const std::function<bool()>& isOver) const;
};

} // namespace brackwell
