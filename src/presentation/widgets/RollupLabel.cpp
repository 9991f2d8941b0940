/*
 * Tweens a progress from 0 to 1 and shows the number that lies that far between the start value
 * and the target. The start is what the label showed when the count was asked for, and comparing
 * the two also picks the sounds for up or down.
 */
#include "presentation/widgets/RollupLabel.h"

#include "common/math/Geometry.h"
#include "common/text/Formatting.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

DESCRIBE(RollupLabel) {
    FIELDS(label, ratePerSecond, minRollupTime, maxRollupTime, doRollDown, prefix);
    FIELDS(soundLoop, soundTermination, soundDownLoop, soundDownTermination);
}

void RollupLabel::setValue(int64_t value, bool isImmediate) {
    Tween::stop(node());
    rollupStartValue = displayed;
    target = value;
    if (isImmediate || (value < displayed && !doRollDown)) {
        setLabelValue(value);
        return;
    }
    // In doubles, since a damaged balance may lie further from the shown one than 64 bits can count.
    const double distance = static_cast<double>(value) - static_cast<double>(displayed);
    // At 50000 per second a gain of 200000 takes 4 seconds. A gain of 100 would take 0.002, and is
    // stretched to minRollupTime.
    const auto seconds = static_cast<float>(glm::abs(distance) / ratePerSecond);
    // The direction comes from target and rollupStartValue, so both must be set by now.
    playByDirection(soundLoop, soundDownLoop);
    Tween::value(
        *this, 0, 1, [this](float progress) { setLabelValue(Common::lerp(rollupStartValue, target, progress)); },
        {.time = glm::clamp(seconds, minRollupTime, maxRollupTime), .onComplete = {this, &RollupLabel::finishRollup}});
}

// Changes only what is shown. The target stays, so actualValue and displayedValue may differ
// afterwards.
void RollupLabel::setLabelValue(int64_t newValue) {
    displayed = newValue;
    if (label) {
        label->setText(prefix + Common::formatNumber(newValue));
    }
}

void RollupLabel::finishRollup() {
    // Lands on the exact target, whatever rounding the interpolation has left.
    setLabelValue(target);
    playByDirection(soundTermination, soundDownTermination);
}

// Equal start and target play nothing, though such a count still runs for minRollupTime.
void RollupLabel::playByDirection(const SoundName& up, const SoundName& down) const {
    const SoundName& sound = target > rollupStartValue ? up : down;
    if (target != rollupStartValue && !sound.empty()) {
        Sound::play(sound);
    }
}

} // namespace brackwell
