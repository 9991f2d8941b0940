/*
 * Works out the environment, the hosts and the addresses built from them. A domain accepted by
 * setApiDomain outranks both the option and the setting, but only for the API: the status address
 * keeps to the configured web host. APIManager builds its address anew for each sending, so a new
 * domain already counts for a resend.
 */
#include "online/api/GameEnv.h"

#include "common/text/Text.h"
#include "engine/core/Strings.h"
#include "online/player/PlayerData.h"
#include "platform/Configuration.h"
#include "platform/Platform.h"

#include <fmt/core.h>

namespace brackwell::GameEnv {

namespace {

// Reserved for names that never resolve: a build whose hosts have not been set talks to nobody.
constexpr const char* UNSET_HOST = "quillory.invalid";
constexpr std::size_t MAX_HOST_LENGTH = 253;

// None until setApiDomain accepts a domain; held in memory only.
std::optional<std::string> domainFromServer;

std::string host(const std::string& settingName) {
    const auto& configuration = Platform::service<Configuration>();
    return configuration.server.empty() ? configuration.setting(settingName).value_or(UNSET_HOST)
                                        : configuration.server;
}

bool isHostLabel(std::string_view label) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
    return !label.empty() && label.front() != '-' && label.back() != '-' &&
           label.find_first_not_of(ALLOWED) == std::string_view::npos;
}

// Text that gives no number counts as 0, and is refused just as port 0 is.
bool isPort(std::string_view text) {
    return Strings::toNumber<std::uint16_t>(text).value_or(0) > 0;
}

// For "a.b:80" the name is "a.b", its labels are "a" and "b", and the port is "80". A slash or an
// "@" fits neither a label nor a port, so the text cannot bring a path or a user name into the
// address. A colon with nothing after it is refused.
bool isHostWithOptionalPort(std::string_view domain) {
    const std::size_t colon = domain.find(':');
    const std::string_view name = domain.substr(0, colon);
    return !name.empty() && name.size() <= MAX_HOST_LENGTH &&
           std::ranges::all_of(Common::split(name, "."), isHostLabel) &&
           (colon == std::string_view::npos || isPort(domain.substr(colon + 1)));
}

} // namespace

std::string envString() {
    const auto& configuration = Platform::service<Configuration>();
    return configuration.environment.empty() ? configuration.setting("environment").value_or(ENV_PROD)
                                             : configuration.environment;
}

bool isProd() {
    return envString() == ENV_PROD;
}

bool isLocal() {
    return envString() == ENV_LOCAL;
}

std::string apiStatusUrl() {
    return fmt::format("https://{0}/qy/apiStatus.json", host("web_host"));
}

std::string apiDomain() {
    return domainFromServer.value_or(host("api_host"));
}

bool setApiDomain(std::string_view domain) {
    // A refused domain leaves the one in use as it was.
    if (!isHostWithOptionalPort(domain)) {
        return false;
    }
    domainFromServer = domain;
    return true;
}

std::string getBaseApiUrl() {
    return fmt::format("https://{0}/api/{1}", apiDomain(), envString());
}

bool shouldBeAbleToReachServer() {
    // A local server needs no network, so being offline does not stop calls to it.
    return isLocal() || Platform::isNetworkReachable();
}

bool shouldLogDevStuff() {
    return PlayerData::isBetaTester();
}

} // namespace brackwell::GameEnv
