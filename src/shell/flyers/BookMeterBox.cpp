/*
 * Registers the book box, whose behaviour all comes from CurrencyMeterBox.
 */
#include "shell/flyers/BookMeterBox.h"

#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(BookMeterBox) {
    BASE(CurrencyMeterBox);
}

} // namespace brackwell
