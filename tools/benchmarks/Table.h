// The table of figures, printed a row at a time.
#pragma once

#include <optional>
#include <string>

namespace brackwell::Table {

struct Row {
    std::string what;
    // By the benchmark's clock: the wall's, unless it was told to count processor time.
    double value = 0;
    // The same figure in processor time, every thread of the process counted.
    std::optional<double> processor;
    // Times and sizes are printed with decimals, and counts, which have no unit, without.
    std::string unit;
    // The most that will do, or with `isGoalLeast` the least.
    std::optional<double> goal;
    bool isGoalLeast = false;
    // The goal is for the processor time, which a busy machine does not stretch.
    bool isGoalOfProcessor = false;
    // The goal is a multiple of the bare figure.
    bool isGoalTimesBare = false;
    // The same figure for a bare GL window.
    std::optional<double> bare;
    std::string note;
};

void printHeading();
void print(const Row& row);

} // namespace brackwell::Table
