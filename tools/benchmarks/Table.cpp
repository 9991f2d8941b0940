#include "benchmarks/Table.h"

#include <fmt/core.h>

#include <cmath>

namespace brackwell::Table {
namespace {

constexpr const char* COLUMNS = "{:<46} {:>10} {:>8} {:<6} {:>10}  {}\n";

std::string measured(double value, const std::string& unit) {
    const int decimals = unit.empty() || std::abs(value) >= 100 ? 0 : std::abs(value) >= 10 ? 1 : 2;
    return fmt::format("{0:.{1}f} {2:<2}", value, decimals, unit);
}

const char* verdict(const Row& row) {
    if (!row.goal) {
        return "";
    }
    const double value = row.unit.empty() ? std::round(row.value) : row.value;
    return (row.isGoalLeast ? value >= *row.goal : value <= *row.goal) ? "met" : "MISSED";
}

} // namespace

void printHeading() {
    fmt::print(COLUMNS, "", "measured", "goal", "", "bare GL", "");
    std::fflush(stdout);
}

void print(const Row& row) {
    fmt::print(COLUMNS, row.what, measured(row.value, row.unit),
               row.goal ? fmt::format("{0} {1:<2}", *row.goal, row.unit) : "", verdict(row),
               row.bare ? measured(*row.bare, row.unit) : "", row.note);
    std::fflush(stdout);
}

} // namespace brackwell::Table
