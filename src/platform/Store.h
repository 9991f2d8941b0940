// The device's service for in-app purchases. It answers only from poll(), on the main thread. A purchase that has been
// paid for is delivered again at every initialisation until the app has completed it.
#pragma once

#include <string>
#include <vector>

namespace brackwell {

class Store {
public:
    enum class ProductType { CONSUMABLE, NON_CONSUMABLE };
    enum class Failure { USER_CANCELLED, PAYMENT_DECLINED, PRODUCT_UNAVAILABLE, PURCHASING_UNAVAILABLE };

    // A product that the app wants to sell.
    struct Listing {
        std::string id;
        ProductType type = ProductType::CONSUMABLE;
        // For a store that has no catalogue of its own.
        std::string title;
        int priceMultiplier = 1;
    };

    struct Product {
        std::string id;
        std::string localizedTitle;
        std::string localizedPrice;
        bool isAvailable = false;
    };

    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnInitialized() = 0;
        virtual void OnInitializeFailed(Failure reason, const std::string& message) = 0;
        virtual void ProcessPurchase(const std::string& productId, const std::string& transactionId) = 0;
        virtual void OnPurchaseFailed(const std::string& productId, Failure reason) = 0;
    };

    virtual ~Store() = default;

    virtual void initialize(const std::vector<Listing>& listings) = 0;
    // Null for a product that the store doesn't know.
    virtual const Product* product(const std::string& id) const = 0;
    virtual void startPurchase(const std::string& productId) = 0;
    virtual void completePurchase(const std::string& transactionId) = 0;

    // Once a frame.
    virtual void poll(Listener& listener) = 0;
};

} // namespace brackwell
