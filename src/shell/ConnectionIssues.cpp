/*
 * Keeps the notice hidden on the first try and shows it on later ones, with a meter that update
 * fills over the time given.
 */
#include "shell/ConnectionIssues.h"

#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"

namespace brackwell {

DESCRIBE(ConnectionIssues) {
    FIELDS(meter, label);
}

void ConnectionIssues::show(int tryNumber, float meterTime) {
    setActive(tryNumber != 1);
    if (tryNumber == 1) {
        return;
    }
    // Try 2 gets the milder text and orange, and tries 3, 4 and so on the stronger text and red.
    const bool isSecondTry = tryNumber == 2;
    label->setText(isSecondTry ? "Still trying to reach the server..." : "Struggling hard to reach the server...");
    meter->color = isSecondTry ? tryOrange : tryRed;
    meter->fillAmount = 0;
    // Replaces a timer that is still running, so the meter starts over with this try.
    meterTimer.emplace(meterTime);
}

void ConnectionIssues::hide() {
    meterTimer.reset();
    meter->fillAmount = 0;
    setActive(false);
}

void ConnectionIssues::update() {
    if (meterTimer) {
        meter->fillAmount = glm::clamp(meterTimer->timeElapsedNormalized(), 0.f, 1.f);
    }
}

} // namespace brackwell
