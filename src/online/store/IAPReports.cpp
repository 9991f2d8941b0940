// The queue of purchases that are paid for, and their way to the server.
#include "common/collections/Enums.h"
#include "engine/core/Log.h"
#include "engine/text/RichText.h"
#include "online/Screens.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/api/RetryPause.h"
#include "online/player/PlayerData.h"
#include "online/store/IAP.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

constexpr int PASSES_BEHIND_BUSY_DIALOG = 4;

} // namespace

void IAP::saveUnloggedPurchasesPrefs() const {
    Preferences& preferences = Platform::preferences();
    if (unloggedPurchases.empty()) {
        preferences.deleteKey(UNLOGGED_PURCHASES);
    } else {
        Dictionary records;
        for (const auto& [transactionId, productId] : unloggedPurchases) {
            records.append(transactionId, productId);
        }
        preferences.setString(UNLOGGED_PURCHASES, JSON::createJsonString(Dictionary{{UNLOGGED_PURCHASES, records}}));
    }
    preferences.save();
}

void IAP::logPurchasesToServer() {
    if (!instance) {
        return;
    }
    instance->retrySeconds.reset();
    if (instance->reporting.isDone()) {
        instance->reporting = instance->reportUntilConfirmed();
    }
}

Task<> IAP::reportUntilConfirmed() {
    const Clock& clock = Platform::clock();
    int failedPasses = 0;
    while (!unloggedPurchases.empty()) {
        bool didFail = false;
        for (const auto& [transactionId, productId] : OrderedMap(unloggedPurchases)) {
            didFail |= !co_await report(transactionId, productId);
        }
        if (didFail) {
            // The purchase is safe in the queue, so the player needn't be held for as long as the server is away.
            if (failedPasses >= PASSES_BEHIND_BUSY_DIALOG && !currentTransactionId.empty()) {
                closeDialogs();
                AlertDialog::showAlert("Your purchase is safe, but the server hasn't confirmed it yet. You will "
                                       "receive it as soon as it does.",
                                       "Purchase Delayed");
            }
            retrySeconds = clock.realSeconds() + RetryPause::secondsAfter(++failedPasses);
            co_await waitUntil([this, &clock] { return !retrySeconds || clock.realSeconds() >= *retrySeconds; });
            retrySeconds.reset();
        }
    }
}

Task<bool> IAP::report(std::string transactionId, std::string productId) {
    co_await APIManager::waitToFinish();
    if (PlayerData::playerId.empty() || !GameEnv::shouldBeAbleToReachServer()) {
        co_return false;
    }
    const Completion<bool> outcome;
    const auto onReply = [this, transactionId, outcome](const std::string&, const JSON& reply, bool success) {
        if (success) {
            addPurchaseCallback(transactionId, reply);
        }
        outcome.complete(success);
        return true;
    };
    APIManager::call("addPurchase", {this, onReply}, {{"receipt", transactionId}, {"productId", productId}});
    co_return co_await outcome.task();
}

void IAP::addPurchaseCallback(const std::string& transactionId, const JSON& reply) {
    unloggedPurchases.erase(transactionId);
    confirmedTransactionIds.insert(transactionId);
    saveUnloggedPurchasesPrefs();
    const std::string refusal = reply.getValue("failedReason", "");
    if (transactionId == currentTransactionId) {
        // A refused receipt leaves the store open, as a payment that failed does.
        if (refusal.empty()) {
            closeDialogs();
        } else {
            endPurchase();
        }
    }
    if (!refusal.empty()) {
        // The server has judged this receipt and paid nothing for it, and sending it again would only be refused
        // again, so it leaves the queue like a confirmed one.
        Log::info("Purchase {0} was refused: {1}", transactionId, refusal);
        PlayerData::setStatBalanceFromResponse(reply);
        AlertDialog::showAlert(RichText::escape(refusal), "Purchase Failed");
        Sound::play("Negative");
    } else if (reply) {
        Screens::showGrant(reply.getValue("grantAmount", std::int64_t{0}), reply.getValue("balance", std::int64_t{0}),
                           Common::parseEnum(reply.getValue("currency", ""), PlayerStat::unknown),
                           "Thank you for your purchase", "Thank You");
    }
}

} // namespace brackwell
