// The one free word-guess game of each day. Days go by the device's own calendar.
#pragma once

#include "common/text/Formatting.h"
#include "online/player/PlayerData.h"

#include <fmt/core.h>

namespace brackwell::DailyChallenge {

inline constexpr const char* START_TEXT = "Start the Free Daily\nWord Guess Challenge";

// Today, as "2024-01-05".
inline std::string clientDate() {
    const DateTime today = DateTime::now();
    return fmt::format("{0}-{1:02}-{2:02}", today.year(), today.month(), today.day());
}

inline bool isAvailable() {
    return clientDate() != PlayerData::lastDailyChallengeDate();
}

// "January 5, 2024", or nothing for a text that is no date.
inline std::string spellOut(std::string_view date) {
    const std::optional<DateTime> day = DateTime::parse(date);
    return day ? Common::formatDate(*day, 1) : "";
}

} // namespace brackwell::DailyChallenge
