// Where the books that the player has earned fly to.
#pragma once

#include "shell/flyers/CurrencyMeterBox.h"

namespace brackwell {

class BookMeterBox : public CurrencyMeterBox {};

} // namespace brackwell
