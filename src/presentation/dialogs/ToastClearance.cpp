/*
 * Keeps the shared list of markers in step with enabling and disabling; a removal also sweeps out
 * references that have gone null.
 */
#include "presentation/dialogs/ToastClearance.h"

#include "engine/templates/Describe.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(ToastClearance) {}

void ToastClearance::onEnable() {
    shown.emplace_back(this);
}

void ToastClearance::onDisable() {
    std::erase_if(shown,
                  [this](const Ref<ToastClearance>& clearance) { return !clearance || clearance.get() == this; });
}

} // namespace brackwell
