#include "online/api/Youtube.h"

#include "common/json/JSON.h"
#include "engine/core/Log.h"
#include "online/api/Url.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"

namespace brackwell {

std::map<std::string, Youtube> Youtube::videos;

Youtube::Youtube(const JSON& json) : name(json.getValue("name", "")), id(json.getValue("id", "")) {}

void Youtube::init(const std::vector<JSON>& jsonArray) {
    // try_emplace never overwrites, so without this an old entry would win over a new one with the
    // same key. It also ends the life of every pointer that find gave out earlier.
    videos.clear();
    for (const JSON& json : jsonArray) {
        videos.try_emplace(json.getValue("key", ""), json);
    }
}

const Youtube* Youtube::find(const std::string& key) {
    const auto found = videos.find(key);
    return found != videos.end() && !found->second.id.empty() ? &found->second : nullptr;
}

void Youtube::play(const std::string& key) {
    if (!Platform::isNetworkReachable()) {
        AlertDialog::showAlert("Cannot reach the internet. Please try again later.", "No Internet");
    } else if (const Youtube* video = find(key)) {
        Url::openLink(fmt::format("vnd.youtube://{0}", video->id));
    } else if (!videos.contains(key)) {
        Log::error("Youtube video key not found: {0}", key);
    }
}

} // namespace brackwell
