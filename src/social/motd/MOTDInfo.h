// One message of the day, with the rules for when it may be shown. The time of its last showing is a preference.
#pragma once

#include "common/json/JSON.h"
#include "common/text/VersionNumber.h"
#include "online/actions/DynamicAction.h"

namespace brackwell {

class MOTDInfo;
class Texture;
using MOTDInfoPtr = std::shared_ptr<MOTDInfo>;

class MOTDInfo {
public:
    static constexpr const char* DEFAULT_IMAGE_URL = "motd_default_image.png";

    // Every message that has been read in this run.
    static inline std::vector<MOTDInfoPtr> all;

    // Reads a record, and adds the message to `all`.
    static MOTDInfoPtr create(const JSON& record);
    static bool sortByPriority(const MOTDInfoPtr& a, const MOTDInfoPtr& b) { return a->priority < b->priority; }

    explicit MOTDInfo(const JSON& record);

    bool shouldShow() const;
    void markAsShown() const;
    void clearMarkAsShown() const;
    std::string lastShownPrefKey() const { return "motd_last_show_time_" + id; }

    std::string id;
    std::string message;
    std::string buttonText;
    std::string imageUrl;
    std::unique_ptr<DynamicAction> action;
    std::shared_ptr<Texture> texture;
    // The lowest wins.
    int priority;
    bool isEnabled;
    int cooldownHours;
    // Sunday is 0. Empty for every day.
    std::vector<int> daysOfWeek;
    OptionalVersion minVersion;
    DateTime expirationDateTime;

private:
    bool isCoolingDown(DateTime now) const;
};

} // namespace brackwell
