// The table of figures, printed a row at a time.
#pragma once

#include <optional>
#include <string>

namespace brackwell::Table {

struct Row {
    std::string what;
    double value = 0;
    // Times and sizes are printed with decimals, and counts, which have no unit, without.
    std::string unit;
    // The most that will do, or with `isGoalLeast` the least.
    std::optional<double> goal;
    bool isGoalLeast = false;
    // The same figure for a bare GL window.
    std::optional<double> bare;
    std::string note;
};

void printHeading();
void print(const Row& row);

} // namespace brackwell::Table
