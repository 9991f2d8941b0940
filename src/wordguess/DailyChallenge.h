// The texts by which the screen and its dialogs speak of the one free game of each day.
#pragma once

#include "common/text/Formatting.h"

namespace brackwell::DailyChallenge {

inline constexpr const char* START_TEXT = "Start the Free Daily\nWord Guess Challenge";

// "January 5, 2024", or nothing for a text that is no date.
inline std::string spellOut(std::string_view date) {
    const std::optional<DateTime> day = DateTime::parse(date);
    return day ? Common::formatDate(*day, 1) : "";
}

} // namespace brackwell::DailyChallenge
