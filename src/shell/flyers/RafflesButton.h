// The top bar's way to the raffles, which earned tickets fly into. They change no balance.
#pragma once

#include "shell/flyers/IconFlyer.h"

namespace brackwell {

class RafflesButton : public IconFlyer {
public:
    void createFlyingRaffleTickets(int count) { flyIcons(screenCenter(), count); }
};

} // namespace brackwell
