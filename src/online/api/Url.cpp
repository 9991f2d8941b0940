/*
 * Holds the server's links by key and passes a link to the platform only if it begins with a
 * listed scheme. Opening by key goes through openLink, so both ways meet the same check.
 */
#include "online/api/Url.h"

#include "common/json/JSON.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

#include <array>

namespace brackwell::Url {

namespace {

constexpr std::array OPENABLE_SCHEMES{"https://", "http://", "market://", "itms-apps://", "vnd.youtube://"};

OrderedMap<std::string> urls;

bool isOpenable(const std::string& link) {
    const std::string lowered = Common::toLower(link);
    return std::ranges::any_of(OPENABLE_SCHEMES, [&](const char* scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char character) { return character < ' '; });
}

} // namespace

void init(const JSON& data) {
    // Replaces the whole table: a key missing from the new data is gone.
    urls = data.getStringStringDict();
}

std::string getUrl(std::string_view key, std::string_view defaultValue) {
    const std::string* link = urls.find(key);
    // A key with an empty link counts as missing and gives the default.
    return link && !link->empty() ? *link : std::string(defaultValue);
}

void open(std::string_view key) {
    if (const std::string link = getUrl(key); !link.empty()) {
        openLink(link);
    }
}

void openLink(const std::string& link) {
    if (!isOpenable(link)) {
        Log::warning("Url.openLink: not a web, store or video link: {0}", link);
        return;
    }
    Log::info("Opening url {0}", link);
    Platform::openUrl(link);
}

} // namespace brackwell::Url
