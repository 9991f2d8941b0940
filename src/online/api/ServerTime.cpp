/*
 * Keeps the last time the server sent together with the device's clock reading when it arrived;
 * every estimate is that time plus the device time passed since the reading. A new time enters
 * through setTimestampFromServer, whether a caller has the document or getTimestampFromServer has
 * asked for it. validateTimeChange compares each estimate with the one of the check before and
 * asks anew after a jump.
 */
#include "online/api/ServerTime.h"

#include "engine/core/Log.h"
#include "online/api/APIManager.h"

#include <cstdlib>

namespace brackwell::ServerTime {

namespace {

constexpr int MAX_JUMP_SECONDS = 30;

int lastKnownServerTimestamp = 0;
int lastLocalTimestamp = 0;
// Universal, so that a change of time zone or to summer time does not move the estimate.
DateTime localTimeOfTimestampSet;

TimeSpan elapsed() {
    return DateTime::utcNow() - localTimeOfTimestampSet;
}

} // namespace

void setTimestampFromServer(const JSON& json) {
    if (!json) {
        return;
    }
    const std::string text = json.getValue("serverTime", "");
    Log::info("setTimestampFromServer: {0}", text);
    // Both are set together, so the next check measures from the new time and doesn't take the
    // correction itself for a jump.
    lastKnownServerTimestamp = lastLocalTimestamp = json.getValue("timestamp", 0);
    localTimeOfTimestampSet = DateTime::utcNow();
    // A text that can't be parsed falls back on the Unix seconds of the same document.
    serverTime = DateTime::parse(text).value_or(DateTime::fromUnixSeconds(lastKnownServerTimestamp));
    didInit = true;
}

void getTimestampFromServer() {
    Log::info("Requesting new timestamp from server.");
    APIManager::call("getTimestamp", [](const std::string&, const JSON& reply, bool) {
        setTimestampFromServer(reply);
        return true;
    });
}

void validateTimeChange() {
    if (!didInit || APIManager::isBusy()) {
        return;
    }
    const int timestamp = getTimestamp();
    // A device clock set an hour ahead moves the estimate by 3600 and triggers a request. Time
    // that simply passes between two checks counts too, so checks 31 seconds apart also ask. The
    // 64-bit operand keeps the subtraction from overflowing.
    if (std::abs(std::int64_t{timestamp} - lastLocalTimestamp) > MAX_JUMP_SECONDS) {
        getTimestampFromServer();
    }
    // Stored after a jump as well, so one jump isn't reported again at the next check.
    lastLocalTimestamp = timestamp;
}

int getTimestamp() {
    return lastKnownServerTimestamp == 0 ? 0 : static_cast<int>(lastKnownServerTimestamp + elapsed().wholeSeconds());
}

DateTime getDateTime() {
    return lastKnownServerTimestamp == 0 ? DateTime::now() : serverTime + elapsed();
}

DateTime parseOrNow(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::parse(text);
    return parsed ? *parsed : getDateTime();
}

} // namespace brackwell::ServerTime
