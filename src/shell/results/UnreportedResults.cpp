/*
 * Keeps the queue in memory and mirrors it in one preference, which is rewritten whenever an entry
 * is added or removed. Failure counts and pauses live only in memory, so after load() every entry
 * is free to be sent at once. The order of the vector decides which due entry goes first.
 */
#include "shell/results/UnreportedResults.h"

#include "online/api/APIManager.h"
#include "online/api/RetryPause.h"
#include "online/api/UnsettledCalls.h"
#include "platform/Platform.h"

#include <algorithm>

namespace brackwell {
namespace {

// Both the preference, and the one member of its document.
constexpr const char* KEY = "unreported_results";

} // namespace

void UnreportedResults::load() {
    entries.clear();
    const std::string stored = Platform::preferences().getString(KEY);
    if (stored.empty()) {
        return;
    }
    for (const auto& [retryId, requestData] : JSON(stored).getStringStringDict(KEY)) {
        entries.push_back({retryId, requestData});
    }
}

void UnreportedResults::add(const std::string& retryId, std::string requestData) {
    // The old entry goes first, so the new one starts at the back with no failures and no pause.
    std::erase_if(entries, [&](const Entry& entry) { return entry.retryId == retryId; });
    entries.push_back({retryId, std::move(requestData)});
    save();
    // Told only after save(), when the result has been handed to the preferences.
    UnsettledCalls::gameStored(retryId);
}

void UnreportedResults::remove(const std::string& retryId) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.retryId == retryId; });
    save();
}

bool UnreportedResults::contains(const std::string& retryId) const {
    return std::ranges::count(entries, retryId, &Entry::retryId) > 0;
}

// With A, B and C queued, a failure of A leaves B, C, A. The count is raised before it is used, so
// the first failure asks for the pause after 1. An id that is no longer queued is ignored.
void UnreportedResults::putOff(const std::string& retryId) {
    const auto failed = std::ranges::find(entries, retryId, &Entry::retryId);
    if (failed != entries.end()) {
        failed->pause.emplace(RetryPause::secondsAfter(++failed->failures));
        std::rotate(failed, failed + 1, entries.end());
    }
}

// The pointer leads into the vector, so use or copy it before the queue changes.
const UnreportedResults::Entry* UnreportedResults::nextDue() const {
    const auto due = std::ranges::find_if(entries, [](const Entry& entry) {
        return (!entry.pause || entry.pause->isExpired()) && !APIManager::isAwaitingReply(entry.requestData);
    });
    return due == entries.end() ? nullptr : &*due;
}

void UnreportedResults::save() const {
    Preferences& preferences = Platform::preferences();
    if (entries.empty()) {
        // An empty queue removes the preference, which load() reads back as nothing to do.
        preferences.deleteKey(KEY);
    } else {
        Dictionary byRetryId;
        for (const Entry& entry : entries) {
            byRetryId.append(entry.retryId, entry.requestData);
        }
        preferences.setString(KEY, JSON::createJsonString(Dictionary{{KEY, byRetryId}}));
    }
    preferences.save();
}

} // namespace brackwell
