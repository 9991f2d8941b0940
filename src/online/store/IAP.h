// Runs in-app purchases. Whatever has been paid for is saved before the store hears that it arrived, and is then
// reported to the server until that confirms it, so that ending the app at any moment loses nothing.
#pragma once

#include "common/json/JSON.h"
#include "platform/Store.h"
#include "presentation/dialogs/PleaseWaitDialog.h"

#include <set>

namespace brackwell {

class IAP : public Component, private Store::Listener {
public:
    static constexpr int DEFAULT_AVATAR_COIN_COST = 10000;
    static constexpr const char* UNLOGGED_PURCHASES = "unlogged_purchases";

    static inline Ref<IAP> instance;
    // Set by each start-up reply.
    static inline int AVATAR_COIN_COST = DEFAULT_AVATAR_COIN_COST;
    static inline bool isInitializing = false;

    // Sets the store up from the reply's "products", once in a run.
    static void initializeFromStartup(const JSON& response);
    static bool canMakePurchases() { return instance && instance->isInitialized; }
    // Null before the store is set up.
    static const Store::Product* getProduct(const std::string& productId);

    // When the purchase goes through, it closes the dialog that is on top now.
    static void makePurchase(std::string productId);
    static bool isPurchaseInProgress() { return instance && !instance->currentPurchaseProductId.empty(); }
    static bool hasPurchasedProduct(const std::string& productId);
    static std::string getPlayerPrefKey(const std::string& productId) { return "purchase_" + productId; }

    // Reports what the server has yet to confirm. If that is under way already, it only cuts a pause short.
    static void logPurchasesToServer();
    // Whether a report has failed, and is waiting to be sent again.
    static bool isWaitingToRetry() { return instance && instance->retrySeconds.has_value(); }

    static void showUnreachableDialog();
    static void showDisabledProductDialog();

private:
    void awake() override;
    void update() override;

    void OnInitialized() override;
    void OnInitializeFailed(Store::Failure reason, const std::string& message) override;
    void ProcessPurchase(const std::string& productId, const std::string& transactionId) override;
    void OnPurchaseFailed(const std::string& productId, Store::Failure reason) override;

    Task<> runPurchase(std::string productId);
    void finishSuccessfulPurchase(const std::string& productId, const std::string& transactionId);
    void endPurchase();
    void closeDialogs();

    void saveUnloggedPurchasesPrefs() const;
    Task<> reportUntilConfirmed();
    Task<bool> report(std::string transactionId, std::string productId);
    void addPurchaseCallback(const std::string& transactionId, const JSON& reply);

    bool isInitialized = false;

    std::string currentPurchaseProductId;
    // Empty until the purchase in progress has been paid for.
    std::string currentTransactionId;
    Ref<DialogScript> purchaseDialog;
    PleaseWaitDialog::Handle pleaseWaitDialog;

    // Product ids by transaction id, oldest first.
    OrderedMap<std::string> unloggedPurchases;
    // The store may deliver again what the server confirmed a moment ago, and the player is to be thanked once.
    std::set<std::string> confirmedTransactionIds;
    Task<> reporting;
    // By the real-time clock.
    std::optional<double> retrySeconds;
};

} // namespace brackwell
