// The desktop's store, in which no money changes hands: a test sheet lets the player pay, cancel or fail. Where there
// is no such sheet it is unavailable. Each purchase that is paid but not complete is a file in its folder.
#pragma once

#include "platform/Store.h"

#include <deque>
#include <functional>
#include <map>

namespace brackwell {

class TestStore : public Store {
public:
    static constexpr const char* FOLDER_NAME = "test-store";
    // Between the payment and its delivery, so that a tester can end the app there.
    static constexpr double PAYMENT_SECONDS = 0.75;

    explicit TestStore(std::string ledgerFolder) : folder(std::move(ledgerFolder)) {}

    void initialize(const std::vector<Listing>& listings) override;
    const Product* product(const std::string& id) const override;
    void startPurchase(const std::string& productId) override;
    void completePurchase(const std::string& transactionId) override;
    void poll(Listener& listener) override;

private:
    struct Notice {
        double dueSeconds = 0;
        std::function<void(Listener&)> tell;
    };

    void pay(const std::string& productId);
    void deliver(const std::string& productId, const std::string& transactionId, double delaySeconds);
    void deliverUnfinished();
    void fail(const std::string& productId, Failure reason);
    void post(std::function<void(Listener&)> tell, double delaySeconds = 0);

    std::string folder;
    std::map<std::string, Product> products;
    std::deque<Notice> notices;
};

} // namespace brackwell
