// A reproducible stream of integers. Its whole state can be written to a map and read back, so that a running game
// can be saved and a board fill rewound.
#pragma once

#include "common/json/Dictionary.h"

namespace brackwell {

class Randomizer {
public:
    virtual ~Randomizer() = default;

    virtual void reset() = 0;
    // Both ends are included. Equal ends cost no step; a bad range is logged and gives 0.
    virtual int getNextValue(int minimum, int maximum) = 0;
    virtual Dictionary getStateData() const = 0;
    virtual void restoreStateData(const Dictionary& data) = 0;
    virtual std::string ToString() const;
};

} // namespace brackwell
