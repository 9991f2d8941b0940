// A purchase as the driver sees it: the player can act again at the test sheet, or once the outcome is known.
#include "driver/Extensions.h"
#include "online/store/IAP.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/TestSheetDialog.h"

namespace brackwell {
namespace {

bool isStoreBusy() {
    return IAP::isInitializing ||
           (IAP::isPurchaseInProgress() && !IAP::isWaitingToRetry() && !Dialog::findOpen<TestSheetDialog>());
}

const SettleCondition STORE{"the store", isStoreBusy};

} // namespace
} // namespace brackwell
