/*
 * Holds what every dialog shares between the manager's calls. The manager hands over the request
 * through setInfo(), drives the two alpha setters from its tweens, and reads args back for the
 * callback.
 */
#include "presentation/dialogs/DialogScript.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(DialogScript) {
    FIELDS(canvasGroup, backgroundGlow, useBackgroundMask, useAnimation, doPlayCloseSound);
    HANDLERS(close);
}

void DialogScript::setInfo(DialogInfo request) {
    info = std::move(request);
    // Moved before init(), which reads its arguments from args.
    args = std::exchange(info.parameters, {});
    init();
}

void DialogScript::setAlpha(float value) {
    if (canvasGroup) {
        canvasGroup->alpha = value;
    }
    if (tintMask) {
        // The tint follows the dialog's fade: at 0.5 it is 0.7 * 0.5 = 0.35.
        tintMask->setAlpha(TINT_MASK_FULL_TINT * value);
        tintMask->setActive(value > 0);
    }
}

void DialogScript::setBackgroundGlowAlpha(float value) {
    if (backgroundGlow) {
        backgroundGlow->setAlpha(value);
    }
}

void DialogScript::close() {
    Dialog::close(this);
}

void DialogScript::onDestroy() {
    if (tintMask) {
        // The tint is not a child of this dialog, so it would otherwise stay behind on the screen.
        tintMask->node().destroy();
    }
}

} // namespace brackwell
