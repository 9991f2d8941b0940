// The one free word-guess game of each day. Days go by the device's own calendar.
#pragma once

#include "online/player/PlayerData.h"

#include <fmt/core.h>

namespace brackwell::DailyChallenge {

// Today, as "2024-01-05".
inline std::string clientDate() {
    const DateTime today = DateTime::now();
    return fmt::format("{0}-{1:02}-{2:02}", today.year(), today.month(), today.day());
}

inline bool isAvailable() {
    return clientDate() != PlayerData::lastDailyChallengeDate();
}

} // namespace brackwell::DailyChallenge
