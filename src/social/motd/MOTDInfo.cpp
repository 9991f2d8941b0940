/*
 * Reads a message from its record and decides whether it is due. shouldShow() checks the rules
 * that the constructor read against the clock, the player and the running version. markAsShown()
 * stores a time that isCoolingDown() reads back, under a key made from the message's id, so a
 * cooldown outlasts the run and belongs to that id alone.
 */
#include "social/motd/MOTDInfo.h"

#include "common/text/Localize.h"
#include "engine/core/Log.h"
#include "online/player/PlayerData.h"
#include "platform/Platform.h"
#include "shell/Main.h"

namespace brackwell {
namespace {

// An offer whose end can't be read may well be over, so it counts as expired.
DateTime readExpiry(const JSON& record) {
    const std::string text = record.getValue("expirationDateTime", "");
    // No date means no end, so the offer gets the latest possible time.
    if (text.empty()) {
        return DateTime::maxValue();
    }
    const std::optional<DateTime> expiry = DateTime::parse(text);
    if (!expiry) {
        Log::warning("MOTDInfo: the expiry can't be read: {0}", text);
    }
    return expiry.value_or(DateTime::minValue());
}

} // namespace

MOTDInfoPtr MOTDInfo::create(const JSON& record) {
    return all.emplace_back(std::make_shared<MOTDInfo>(record));
}

// The text is taken in the current language, else in English, else it is empty.
MOTDInfo::MOTDInfo(const JSON& record)
    : id(record.getValue("id", "")),
      message(record.getValue("messages." + Localize::language, record.getValue("messages.en", ""))),
      buttonText(record.getValue("buttonText", "")), imageUrl(record.getValue("imageUrl", DEFAULT_IMAGE_URL)),
      action(DynamicAction::create(record.getValue("action", ""))), priority(record.getValue("priority", 0)),
      isEnabled(record.getValue("isEnabled", false)), cooldownHours(record.getValue("cooldownHours", 0)),
      daysOfWeek(record.getIntArray("daysOfWeek")), expirationDateTime(readExpiry(record)) {
    // Without a minimum version the field stays unset, and shouldShow() then accepts any version.
    if (const std::string version = record.getValue("minVersion", ""); !version.empty()) {
        minVersion = VersionNumber(version);
    }
}

bool MOTDInfo::shouldShow() const {
    const DateTime now = DateTime::now();
    // The null test of the action has to come before action->isValid() below.
    if (PlayerData::playerAge() == 0 || !action || !isEnabled) {
        return false;
    }
    if ((minVersion && Main::thisVersion < *minVersion) || expirationDateTime < now || !action->isValid()) {
        return false;
    }
    // With the days 0 and 6 the message is due on Sunday and Saturday only.
    const bool isItsDay = daysOfWeek.empty() || std::ranges::count(daysOfWeek, now.dayOfWeek()) > 0;
    return isItsDay && !isCoolingDown(now);
}

bool MOTDInfo::isCoolingDown(DateTime now) const {
    const std::optional<DateTime> lastShown = DateTime::parse(Platform::preferences().getString(lastShownPrefKey()));
    // The cast drops the fraction: with a cooldown of 24, a showing 23.9 hours ago counts as 23
    // and still blocks, while one 24 hours ago doesn't. Without a readable stored time nothing is
    // cooling down.
    return lastShown && static_cast<int>((now - *lastShown).totalHours()) < cooldownHours;
}

void MOTDInfo::markAsShown() const {
    Platform::preferences().setString(lastShownPrefKey(), DateTime::now().ToString());
    // Saved at once, so that the cooldown doesn't depend on a later save.
    Platform::preferences().save();
}

void MOTDInfo::clearMarkAsShown() const {
    Platform::preferences().deleteKey(lastShownPrefKey());
}

} // namespace brackwell
