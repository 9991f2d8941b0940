/*
 * Offers the server's products through the device's store and carries one purchase at a time from
 * request to delivery. A start-up reply fills the product table and starts the store, which from
 * then on is polled each frame with this object as its listener. A delivered purchase is written
 * to the preferences and queued for the server before the store is told that it is complete. The
 * id of the purchase in progress doubles as the busy flag, so each way out has to go through
 * endPurchase.
 */
#include "online/store/IAP.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/RichText.h"
#include "online/player/PlayerData.h"
#include "online/store/IAPProduct.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"

namespace brackwell {

NAME_ENUM(Store::Failure, USER_CANCELLED, PAYMENT_DECLINED, PRODUCT_UNAVAILABLE, PURCHASING_UNAVAILABLE);

DESCRIBE(IAP) {}

void IAP::awake() {
    instance = this;
    if (const std::string stored = Platform::preferences().getString(UNLOGGED_PURCHASES); !stored.empty()) {
        // The saved text is an object that holds the records under the preference's own name, so
        // that name serves twice. Loading sends nothing: the records wait for a call of
        // logPurchasesToServer.
        unloggedPurchases = JSON(stored).getStringStringDict(UNLOGGED_PURCHASES);
    }
}

void IAP::update() {
    Platform::service<Store>().poll(*this);
}

void IAP::initializeFromStartup(const JSON& response) {
    if (canMakePurchases() || !Platform::isNetworkReachable() || isInitializing) {
        return;
    }
    const std::vector<JSON> products = response.getJsonArray("products");
    if (products.empty()) {
        Log::warning("Didn't find product data in startup data.");
        return;
    }
    isInitializing = true;
    // A set-up that failed earlier has left its products in the table, and IAPProduct::create
    // would turn down the same ids as duplicates.
    IAPProduct::clearList();
    std::vector<Store::Listing> listings;
    for (const JSON& json : products) {
        if (const IAPProductPtr product = IAPProduct::create(json)) {
            listings.push_back({product->productId, product->type, product->title, product->priceMultiplier});
        }
    }
    Platform::service<Store>().initialize(listings);
    Log::info("Found {0} products", IAPProduct::count());
}

void IAP::OnInitialized() {
    isInitialized = true;
    isInitializing = false;
}

void IAP::OnInitializeFailed(Store::Failure reason, const std::string& message) {
    // A device without a store, or with purchases turned off, is a state to note and no fault to report.
    if (reason == Store::Failure::PURCHASING_UNAVAILABLE) {
        Log::info("IAP: purchasing is unavailable. {0}", message);
    } else {
        Log::error("IAP.OnInitializeFailed: {0}. {1}", enumName(reason), message);
    }
    // With isInitialized still false, a later start-up reply may try again.
    isInitializing = false;
}

const Store::Product* IAP::getProduct(const std::string& productId) {
    return canMakePurchases() ? Platform::service<Store>().product(productId) : nullptr;
}

bool IAP::hasPurchasedProduct(const std::string& productId) {
    return Platform::preferences().getInt(getPlayerPrefKey(productId)) == 1;
}

void IAP::makePurchase(std::string productId) {
    if (instance && !isPurchaseInProgress()) {
        instance->runPurchase(std::move(productId));
    }
}

Task<> IAP::runPurchase(std::string productId) {
    // This makes isPurchaseInProgress true, and further requests are dropped until endPurchase
    // clears it.
    currentPurchaseProductId = productId;
    // Has to be read before the next line puts another dialog up.
    purchaseDialog = Dialog::currentDialog();
    pleaseWaitDialog = PleaseWaitDialog::show("Purchase In Progress");
    co_await nextFrame();
    Platform::service<Store>().startPurchase(productId);
}

void IAP::ProcessPurchase(const std::string& productId, const std::string& transactionId) {
    if (!confirmedTransactionIds.contains(transactionId)) {
        finishSuccessfulPurchase(productId, transactionId);
        // With no record on the disk, the store's own is the only one that would outlive the app.
        if (Platform::preferences().hasUnsavedChanges()) {
            // Leaving the transaction open lets the store deliver it again. A transaction that the
            // server has confirmed skips all this and is only completed.
            return;
        }
    }
    Platform::service<Store>().completePurchase(transactionId);
}

// Also for a purchase that is not in progress: the store delivers at start-up what an earlier run paid for.
void IAP::finishSuccessfulPurchase(const std::string& productId, const std::string& transactionId) {
    // addPurchaseCallback compares against this id, so the reply to an older purchase leaves the
    // current one's dialogs alone.
    if (productId == currentPurchaseProductId) {
        currentTransactionId = transactionId;
    }
    unloggedPurchases.set(transactionId, productId);
    // Saved before it is reported: if the app ends before the server replies, awake reads the
    // record back.
    saveUnloggedPurchasesPrefs();
    logPurchasesToServer();
    PlayerData::isPurchaser = true;
}

void IAP::OnPurchaseFailed(const std::string& productId, Store::Failure reason) {
    endPurchase();
    if (reason == Store::Failure::USER_CANCELLED) {
        Log::warning("Purchase cancelled: {0}", productId);
    } else {
        Log::warning("Purchase {0} Failed: {1}", productId, enumName(reason));
        const IAPProductPtr product = IAPProduct::find(productId);
        AlertDialog::showAlert("Purchase Failed: " + RichText::escape(product ? product->name() : productId));
    }
    Sound::play("Negative");
}

void IAP::endPurchase() {
    // The member is already empty while close() runs.
    std::exchange(pleaseWaitDialog, {}).close();
    currentPurchaseProductId.clear();
    currentTransactionId.clear();
    purchaseDialog = nullptr;
}

void IAP::closeDialogs() {
    // Has to come before endPurchase, which forgets the dialog without closing it.
    if (purchaseDialog) {
        purchaseDialog->close();
    }
    endPurchase();
}

void IAP::showUnreachableDialog() {
    AlertDialog::showAlert("Cannot reach the store. Please try again later.");
}

void IAP::showDisabledProductDialog() {
    AlertDialog::showAlert("This product is coming soon.");
}

} // namespace brackwell
