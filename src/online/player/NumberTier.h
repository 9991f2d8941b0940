// One of the wagers or match sizes that the server offers. The player sees its value, and a request names its tier.
#pragma once

#include <vector>

namespace brackwell {

class JSON;

struct NumberTier {
    int tier = 0;
    int value = 0;

    // Lowest tier first. Both are empty until a start-up reply fills them, and may stay so.
    static std::vector<NumberTier> wagerTiers;
    static std::vector<NumberTier> playerCountTiers;

    // From the start-up reply's "system" object.
    static void initializeAll(const JSON& system);
    static void resetStaticClassData();
};

} // namespace brackwell
