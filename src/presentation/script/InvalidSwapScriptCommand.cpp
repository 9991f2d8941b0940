/*
 * Opens an alert with the rule for a valid swap. The argument is ignored, so the command's name
 * alone is enough.
 */
#include "presentation/script/InvalidSwapScriptCommand.h"

#include "presentation/dialogs/AlertDialog.h"

namespace brackwell {

void InvalidSwapScriptCommand::execute(const std::string&) {
    AlertDialog::showAlert("If a swap doesn't result in matching at least 3 of the same colors in a row, or a 2x2 box, "
                           "then the swap is invalid and is automatically reverted.",
                           "Invalid Swap");
}

} // namespace brackwell
