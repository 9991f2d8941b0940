// The open dialogs, as the driver sees them.
#include "driver/Extensions.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {
namespace {

void reportDialogs(Dictionary& state) {
    Words names;
    for (const DialogScript* dialog : Dialog::openDialogs()) {
        names.push_back(dialog->info.name);
    }
    state["dialogs"] = names;
}

const StateReporter DIALOGS{reportDialogs};
const SettleCondition TRANSITION{"a dialog's transition", Dialog::isInTransition};

} // namespace
} // namespace brackwell
