// The player's word hints. A tap on it has Pipkin explain how they are earned.
#pragma once

#include "shell/flyers/CurrencyMeterBox.h"

namespace brackwell {

class HintMeterBox : public CurrencyMeterBox {
public:
    static void showHintsHelp();

    void onClick() override { showHintsHelp(); }
};

} // namespace brackwell
