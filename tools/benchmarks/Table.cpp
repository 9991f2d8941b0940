/*
 * Turns each row into text cell by cell and prints it in the columns that the heading uses. The
 * verdict sets one figure, the measured one or its processor time, against a limit that may be a
 * multiple of the bare figure. Where either is absent, the verdict stays blank.
 */
#include "benchmarks/Table.h"

#include <fmt/core.h>

#include <cmath>

namespace brackwell::Table {
namespace {

constexpr const char* COLUMNS = "{:<46} {:>10} {:>10} {:>12} {:<6} {:>10} {:>7}  {}\n";

std::string measured(double value, const std::string& unit) {
    // With a unit, larger figures get fewer decimals: 0.3 prints as 0.30, 16.04 as 16.0 and 172 as
    // 172.
    const int decimals = unit.empty() || std::abs(value) >= 100 ? 0 : std::abs(value) >= 10 ? 1 : 2;
    return fmt::format("{0:.{1}f} {2:<2}", value, decimals, unit);
}

std::optional<double> judged(const Row& row) {
    if (row.isGoalOfProcessor) {
        return row.processor;
    }
    // A count is rounded before it is judged, so 59.6 meets a least goal of 60; a time of 8.004
    // misses a goal of 8, though it prints as 8.00.
    return row.unit.empty() ? std::round(row.value) : row.value;
}

std::optional<double> limit(const Row& row) {
    if (row.isGoalTimesBare) {
        // A goal of 2 with a bare figure of 3 gives a limit of 6.
        return row.goal && row.bare ? std::optional(*row.goal * *row.bare) : std::nullopt;
    }
    return row.goal;
}

const char* verdict(const Row& row) {
    const std::optional<double> value = judged(row);
    const std::optional<double> most = limit(row);
    if (!value || !most) {
        return "";
    }
    return (row.isGoalLeast ? *value >= *most : *value <= *most) ? "met" : "MISSED";
}

std::string goal(const Row& row) {
    if (!row.goal) {
        return "";
    }
    if (row.isGoalTimesBare) {
        return fmt::format("{0}x bare", *row.goal);
    }
    return fmt::format("{0} {1:<2}{2}", *row.goal, row.unit, row.isGoalOfProcessor ? " cpu" : "");
}

// Sizes are given above the bare window's own, so only a time has a ratio.
std::string timesBare(const Row& row) {
    if (!row.bare || *row.bare <= 0 || row.unit != "ms") {
        return "";
    }
    return fmt::format("{0:.1f}x", row.value / *row.bare);
}

} // namespace

void printHeading() {
    fmt::print(COLUMNS, "", "measured", "processor", "goal", "", "bare GL", "x bare", "");
    std::fflush(stdout);
}

void print(const Row& row) {
    fmt::print(COLUMNS, row.what, measured(row.value, row.unit),
               row.processor ? measured(*row.processor, row.unit) : "", goal(row), verdict(row),
               row.bare ? measured(*row.bare, row.unit) : "", timesBare(row), row.note);
    // Flushed at once, so that finished rows survive if a later benchmark ends the process
    // abruptly.
    std::fflush(stdout);
}

} // namespace brackwell::Table
