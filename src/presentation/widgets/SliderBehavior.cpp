/*
 * Plays a sound when the slider's value changes, but only while the slider is enabled and
 * interactable, so a change made at other times is silent.
 */
#include "presentation/widgets/SliderBehavior.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Slider.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

DESCRIBE(SliderBehavior) {
    HANDLERS(onValueChanged);
}

void SliderBehavior::onValueChanged(float /*newValue*/) {
    if (const auto* slider = getComponent<Slider>(); slider && slider->isEnabled() && slider->isInteractable()) {
        Sound::play("Slider Value Changed");
    }
}

} // namespace brackwell
