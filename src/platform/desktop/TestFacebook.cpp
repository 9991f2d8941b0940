/*
 * Runs the result handlers directly, with no queue: initialize(), get() and post() call theirs
 * before they return, and logIn() does so from the test sheet's answer. The user id is kept here
 * and read through userId(), apart from the result.
 */
#include "platform/desktop/TestFacebook.h"

#include "platform/TestSheet.h"
#include "platform/desktop/TestSignInSheet.h"

namespace brackwell {
namespace {

constexpr const char* NO_GRAPH = "A desktop has no access to the Facebook graph.";

} // namespace

void TestFacebook::initialize(std::function<void()> onDone) {
    // Set before onDone() runs, which is called whether or not there is a sheet, so the callback
    // can ask isInitialized().
    didInitialize = TestSheet::isAvailable();
    onDone();
}

void TestFacebook::logIn(const std::vector<std::string>& /*readPermissions*/, ResultHandler onResult) {
    using enum TestSignInSheet::Outcome;
    TestSignInSheet::ask("Facebook", [this, onResult = std::move(onResult)](auto outcome, const std::string& id) {
        // Stored ahead of the handler, so that userId() is up to date inside it.
        loggedInUser = id;
        switch (outcome) {
        case SIGNED_IN: onResult(Result{.raw = std::string("access_token=") + ACCESS_TOKEN}); break;
        case CANCELLED: onResult(Result{.isCancelled = true}); break;
        case FAILED: onResult(Result{.error = "The test sheet was told to fail."}); break;
        }
    });
}

void TestFacebook::get(const std::string& /*graphPath*/, ResultHandler onResult) {
    onResult(Result{.error = NO_GRAPH});
}

void TestFacebook::post(const std::string& /*graphPath*/, const std::vector<FormField>& /*form*/,
                        ResultHandler onResult) {
    onResult(Result{.error = NO_GRAPH});
}

} // namespace brackwell
