#include "presentation/widgets/ButtonBehavior.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Button.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

namespace {

void playUnlessEmpty(const SoundName& sound) {
    if (!sound.empty()) {
        Sound::play(sound);
    }
}

} // namespace

DESCRIBE(ButtonBehavior) {
    FIELDS(downSound, clickSound);
}

// The click is heard even when its handler has just disabled the button or closed its screen.
void ButtonBehavior::awake() {
    button = getComponent<Button>();
    if (button) {
        button->onClick.add({UNOWNED, [self = Ref<ButtonBehavior>(this), firstSound = clickSound] {
                                 playUnlessEmpty(self ? self->clickSound : firstSound);
                             }});
    }
}

void ButtonBehavior::onPointerDown(const PointerEvent&) {
    if (button && button->isEnabled() && button->isInteractable()) {
        playUnlessEmpty(downSound);
    }
}

} // namespace brackwell
