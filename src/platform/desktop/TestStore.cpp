/*
 * Turns each purchase into notices that poll() hands to the listener, so the listener is not
 * called from startPurchase() or initialize(). A payment is written to a file named by its
 * transaction id before its notice is queued, and completePurchase() removes the file. A purchase
 * whose file is still there at the next initialize() is delivered again, so the listener may meet
 * the same transaction twice.
 */
#include "platform/desktop/TestStore.h"

#include "platform/Platform.h"
#include "platform/TestSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace brackwell {
namespace {

constexpr const char* PAY = "Pay";
constexpr const char* FAIL = "Fail the Payment";

std::string newTransactionId() {
    std::random_device entropy;
    // Four 32-bit numbers, each padded to eight hex digits, give 32 digits after the prefix. The
    // id is also a file name, so a repeat would overwrite another purchase.
    return fmt::format("test-{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

void TestStore::initialize(const std::vector<Listing>& listings) {
    if (!TestSheet::isAvailable()) {
        post([](Listener& listener) {
            listener.OnInitializeFailed(Failure::PURCHASING_UNAVAILABLE, "This device has no store.");
        });
        return;
    }
    for (const Listing& listing : listings) {
        // The price is one less than the multiplier, and 99 cents: 5 gives $4.99, and 0 is raised
        // to 1 and gives $0.99.
        products[listing.id] = {.id = listing.id,
                                .localizedTitle = listing.title + " (Quillory)",
                                .localizedPrice = fmt::format("${}.99", std::max(listing.priceMultiplier, 1) - 1),
                                .isAvailable = true};
    }
    // Queued ahead of the unfinished purchases, so the listener hears that the store is ready
    // before it is given any of them.
    post([](Listener& listener) { listener.OnInitialized(); });
    deliverUnfinished();
}

const Store::Product* TestStore::product(const std::string& id) const {
    const auto found = products.find(id);
    return found == products.end() ? nullptr : &found->second;
}

void TestStore::startPurchase(const std::string& productId) {
    const Product* wanted = product(productId);
    if (!wanted) {
        // No products at all means that initialize() has not filled the list, as where there is no
        // test sheet.
        fail(productId, products.empty() ? Failure::PURCHASING_UNAVAILABLE : Failure::PRODUCT_UNAVAILABLE);
        return;
    }
    const TestSheet::Question question{
        .title = "Test Store",
        .message = fmt::format("{}\n{}\nNo money changes hands.", wanted->localizedTitle, wanted->localizedPrice),
        .choices = {PAY, FAIL}};
    // The id is captured by value, since the caller's string may be gone when the sheet is
    // answered.
    TestSheet::ask(question, [this, productId](const TestSheet::Answer& answer) {
        if (answer.choice == PAY) {
            pay(productId);
        } else {
            fail(productId, answer.choice == FAIL ? Failure::PAYMENT_DECLINED : Failure::USER_CANCELLED);
        }
    });
}

void TestStore::pay(const std::string& productId) {
    const std::string transactionId = newTransactionId();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The flush brings a failed write to light here, while the payment can still be declined. The
    // stream is a temporary, so the file is closed before the delivery is queued.
    if ((std::ofstream(folder + "/" + transactionId) << productId).flush()) {
        deliver(productId, transactionId, PAYMENT_SECONDS);
    } else {
        fail(productId, Failure::PAYMENT_DECLINED);
    }
}

void TestStore::completePurchase(const std::string& transactionId) {
    std::error_code ignored;
    std::filesystem::remove(folder + "/" + transactionId, ignored);
}

void TestStore::deliverUnfinished() {
    std::error_code noFolder;
    // With a missing folder the error code is set and the loop has no rounds.
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        // An empty file gives no line and is passed over.
        if (std::string productId; std::getline(std::ifstream(entry.path()), productId)) {
            deliver(productId, entry.path().filename(), 0);
        }
    }
}

void TestStore::deliver(const std::string& productId, const std::string& transactionId, double delaySeconds) {
    post([=](Listener& listener) { listener.ProcessPurchase(productId, transactionId); }, delaySeconds);
}

void TestStore::fail(const std::string& productId, Failure reason) {
    post([=](Listener& listener) { listener.OnPurchaseFailed(productId, reason); });
}

void TestStore::post(std::function<void(Listener&)> tell, double delaySeconds) {
    // Added at the back whatever its time, so notices keep the order of posting. One posted at
    // 10.1 with no delay, behind a payment due at 10.75, waits for that payment.
    notices.push_back({Platform::clock().realSeconds() + delaySeconds, std::move(tell)});
}

void TestStore::poll(Listener& listener) {
    while (!notices.empty() && notices.front().dueSeconds <= Platform::clock().realSeconds()) {
        // Taken off the queue before it is told, because the listener may start another purchase
        // and so add to the queue. A notice added then with no delay goes out in this same poll if
        // nothing ahead of it is waiting.
        const Notice notice = std::move(notices.front());
        notices.pop_front();
        notice.tell(listener);
    }
}

} // namespace brackwell
