/*
 * Answers a load from the kept reply while that is fresh, and otherwise sends the command and
 * tells the latest listener once takeReply has stored the outcome.
 */
#include "online/api/CachedServerList.h"

#include "online/api/APIManager.h"

namespace brackwell {

CachedServerList::CachedServerList(std::string command, Dictionary args)
    : command(std::move(command)), args(std::move(args)) {}

bool CachedServerList::load(Callback<void()> onLoaded) {
    listener = std::move(onLoaded);
    if (isUnderWay) {
        return false;
    }
    if (isFresh()) {
        listener();
        return false;
    }
    // All before the call, which fails on the spot when there is no network.
    isUnderWay = true;
    didSucceed = true;
    // Stamped at the asking, so an expireAll while the request is out, say from 3 to 4, leaves its
    // reply stale.
    generation = currentGeneration;
    requestTimer.emplace(SECONDS_BETWEEN_REFRESH);
    APIManager::call(command, {this, &CachedServerList::takeReply}, args);
    return true;
}

bool CachedServerList::isFresh() const {
    return requestTimer && !requestTimer->isExpired() && generation == currentGeneration;
}

bool CachedServerList::takeReply(const std::string&, const JSON& reply, bool success) {
    isUnderWay = false;
    didSucceed = success;
    lastReply = reply;
    // This also covers a success that brings no reply. It precedes the listener, so that a load
    // made from there asks again.
    if (!reply) {
        expire();
    }
    listener();
    return true;
}

} // namespace brackwell
