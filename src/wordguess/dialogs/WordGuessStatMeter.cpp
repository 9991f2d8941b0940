/*
 * Puts a formatted count on the label and a separately given fill on the bar, so the scale of the
 * bar is up to the caller.
 */
#include "wordguess/dialogs/WordGuessStatMeter.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/widgets/SlicedMeter.h"

namespace brackwell {

DESCRIBE(WordGuessStatMeter) {
    FIELDS(meter, valueLabel);
}

void WordGuessStatMeter::init(std::int64_t count, float fillAmount) {
    valueLabel->setText(Common::formatNumber(count));
    meter->setFillAmount(fillAmount);
}

} // namespace brackwell
