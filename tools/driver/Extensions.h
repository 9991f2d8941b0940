// How a feature teaches the driver about itself: by defining constants of these four kinds, in a file of its own under
// commands/. Any of their functions fails by throwing a DriverError.
#pragma once

#include "driver/Driver.h"
#include "driver/Registered.h"

namespace brackwell {

struct DriverCommand : Registered<DriverCommand> {
    // Members that are put into `reply` are answered beside "ok".
    using Run = void (*)(Driver& driver, const Words& arguments, Dictionary& reply);

    // `usage` is the name and a word for each argument, and the count is checked against it: "drag TARGET TARGET".
    // An [ARGUMENT] may be left out, and ARGUMENT... takes any more.
    DriverCommand(const char* usage, const char* help, Run run)
        : Registered(this), usage(usage), help(help), run(run) {}

    const char* usage;
    const char* help;
    Run run;
};

// A kind of thing to tap or drag: "cell:X,Y", or with no argument, "trash".
struct DriverTarget : Registered<DriverTarget> {
    // Gives screen pixels from the bottom-left corner; see ScreenQueries::centerOf.
    using Locate = Vec2 (*)(const std::string& argument);

    DriverTarget(const char* usage, Locate locate) : Registered(this), usage(usage), locate(locate) {}

    const char* usage;
    Locate locate;
};

// Adds members to the reply of "state".
struct StateReporter : Registered<StateReporter> {
    using Report = void (*)(Dictionary& state);

    explicit StateReporter(Report report) : Registered(this), report(report) {}

    Report report;
};

// Something that "settle" waits out, named for its failure text: "a cascade".
struct SettleCondition : Registered<SettleCondition> {
    using IsBusy = bool (*)();

    SettleCondition(const char* name, IsBusy isBusy) : Registered(this), name(name), isBusy(isBusy) {}

    const char* name;
    IsBusy isBusy;
};

// For reading arguments.
double parseNumber(std::string_view text);
int parseInteger(std::string_view text);
Vec2 parsePair(std::string_view text); // "X,Y"

} // namespace brackwell
