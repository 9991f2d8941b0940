/*
 * Turns the player's stored statistics into streak texts, bars and totals, and gives the same
 * statistics as text to the share widget. The bars and the totals come from one array of counts
 * indexed by the number of tries, with lost games at 0. Each bar is scaled against the largest
 * count, not against the number of games.
 */
#include "wordguess/dialogs/WordGuessStatsDialog.h"

#include "common/text/Formatting.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "online/api/ServerTime.h"
#include "online/device/Share.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "wordguess/GuessRules.h"
#include "wordguess/dialogs/WordGuessStatMeter.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <numeric>

namespace brackwell {
namespace {

double fraction(std::int64_t part, std::int64_t whole) {
    // A player without games has a whole of zero; the bars are then empty and the success is 0%,
    // with no division by zero.
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0;
}

} // namespace

DESCRIBE(WordGuessStatsDialog) {
    BASE(DialogScript);
    FIELDS(statMeters, gamesPlayedLabel, overallSuccessLabel, share);
    FIELDS(streakLabel, longestWinStreakLabel, longestWinStreakDaysLabel);
    HANDLERS(closeClicked);
}

void WordGuessStatsDialog::showDialog() {
    Dialog::addToQueue("Word Guess Stats Dialog", {{"stack", true}});
}

void WordGuessStatsDialog::init() {
    showStreaks(PlayerData::wordGuessStats);
    showCounts(PlayerData::wordGuessStats);
    share->init(PlayerData::wordGuessStats.ToString(), "word_guess_stats.jpg");
}

// Where there is no streak, the template's texts stay.
void WordGuessStatsDialog::showStreaks(const JSON& stats) {
    int winsInARow = 0;
    if (std::string streak = PlayerData::getWordGuessStreakText(winsInARow); !streak.empty()) {
        streakLabel->setText(std::move(streak));
    }
    // The call above sets winsInARow through its reference. A running streak is enough to go on,
    // even if no longest one is stored.
    if (winsInARow == 0 && !stats.hasKey("longestWinStreak")) {
        return;
    }
    // The running streak may exceed the stored record: 5 wins in a row against a stored 3 shows 5.
    // A date that is missing or can't be parsed counts as now, which gives zero days.
    const int longest = std::max(winsInARow, stats.getValue("longestWinStreak.w", 0));
    const DateTime now = ServerTime::getDateTime();
    const DateTime setAt = DateTime::parse(stats.getValue("longestWinStreak.date", "")).value_or(now);
    longestWinStreakLabel->setText(fmt::format("Longest Win Streak: {0}", Common::formatNumber(longest)));
    longestWinStreakDaysLabel->setText(fmt::format("(Set {0})", Common::daysAgoText((now - setAt).days())));
}

void WordGuessStatsDialog::showCounts(const JSON& stats) {
    const ByTries counts = byTries(stats.getLongArray("winsByGuesses"));
    const std::int64_t largest = std::ranges::max(counts);
    for (std::size_t tries = 0; tries < statMeters.size(); ++tries) {
        // There must be no more meters than counts, or at throws.
        statMeters[tries]->init(counts.at(tries), static_cast<float>(fraction(counts.at(tries), largest)));
    }
    const std::int64_t games = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    // Counts of 3, 0, 2, 5, 10, 12, 8 make 40 games and 37 wins. 3700 / 40 is 92.5, shown as 93%,
    // and the bar for three tries is filled to 5/12.
    const std::int64_t wins = games - counts[0];
    gamesPlayedLabel->setText(fmt::format("Games Played: {0}", Common::formatNumber(games)));
    overallSuccessLabel->setText(fmt::format("Overall Success: {0}%", std::lround(fraction(100 * wins, games))));
}

} // namespace brackwell
