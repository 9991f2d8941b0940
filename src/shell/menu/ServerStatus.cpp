/*
 * Fetches the status document, adopts the API domain it names, and yields a text only when the
 * environment in use is marked down. The last accepted domain and the last non-empty down message
 * are kept in the preferences as fallbacks.
 */
#include "shell/menu/ServerStatus.h"

#include "common/net/WWWWrapper.h"
#include "common/random/Random.h"
#include "engine/core/Log.h"
#include "online/api/GameEnv.h"
#include "platform/Platform.h"

namespace brackwell::ServerStatus {
namespace {

constexpr const char* DOMAIN_PREFERENCE = "last_good_api_domain";
constexpr const char* MESSAGE_PREFERENCE = "last_game_down_message";

void takeApiDomain(const std::string& domain) {
    Preferences& preferences = Platform::preferences();
    // The domain is stored only after setApiDomain has accepted it, so an empty or refused one
    // leads back to the stored one.
    if (!domain.empty() && GameEnv::setApiDomain(domain)) {
        preferences.setString(DOMAIN_PREFERENCE, domain);
        preferences.save();
    } else if (preferences.hasKey(DOMAIN_PREFERENCE)) {
        GameEnv::setApiDomain(preferences.getString(DOMAIN_PREFERENCE));
    }
    Log::info("Setting apiDomain to {0}", GameEnv::apiDomain());
}

std::string takeDownMessage(const std::string& message) {
    Preferences& preferences = Platform::preferences();
    if (!message.empty()) {
        preferences.setString(MESSAGE_PREFERENCE, message);
        preferences.save();
    }
    // A document that says down without a text shows the last stored message, or the fixed
    // sentence if none was stored.
    return preferences.getString(MESSAGE_PREFERENCE, "The server is temporarily unavailable due to maintenance.");
}

} // namespace

Task<std::optional<std::string>> check() {
    // The new GUID makes every URL different, so a cache keyed by URL has no old answer to give.
    WWWWrapper www(fmt::format("{0}?a={1}", GameEnv::apiStatusUrl(), Common::generateGuid()));
    co_await www.waitToFinish();
    if (www.didTimeout) {
        Log::info("No good response for apiStatus request.");
        co_return std::nullopt;
    }
    const JSON status = www.responseJSON();
    if (!status) {
        co_return std::nullopt;
    }
    // Comes before the isDown test, so the domain is taken on even during maintenance.
    takeApiDomain(status.getValue("apiDomain", ""));
    const JSON environment = status.getJSON(GameEnv::envString());
    if (!environment.getValue("isDown", false)) {
        co_return std::nullopt;
    }
    co_return takeDownMessage(environment.getValue("downMessage", ""));
}

} // namespace brackwell::ServerStatus
