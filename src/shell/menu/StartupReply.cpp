/*
 * Copies the fields of the start-up reply into the static state of the classes that use them,
 * mostly with a default for a field that is absent. The profile step fills in the player's data
 * and the friend list, and the progress step then reads some of it back for its analytics event.
 * That step can also send the lesson number, when the device is ahead of the server.
 */
#include "shell/menu/StartupReply.h"

#include "engine/core/Log.h"
#include "game/Game.h"
#include "game/letters/WordList.h"
#include "online/AnalyticsEvent.h"
#include "online/api/ServerLog.h"
#include "online/api/ServerTime.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "online/player/NumberTier.h"
#include "online/player/PlayerData.h"
#include "online/store/IAP.h"
#include "platform/Platform.h"
#include "social/friends/ChatDialog.h"
#include "social/history/GameHistoryDialog.h"
#include "social/rankings/LeaderboardDialog.h"
#include "wordguess/WordGuess.h"

namespace brackwell::StartupReply {
namespace {

// Text that can't be parsed is logged, and the creation date stays as it was.
void applyCreationDate(const std::string& text) {
    if (const std::optional<DateTime> date = DateTime::parse(text)) {
        PlayerData::playerCreatedDate = *date;
    } else {
        Log::error("Invalid player.createDate string: {0}", text);
    }
}

// Whichever of the device and the server is further along is right.
void applyLessonNumber(int onServer) {
    // With 5 on the device and 3 on the server, 5 is set and then reported. With 3 and 5, 5 is set
    // and nothing is sent, since the server has it already. A device with no stored number counts
    // as 1.
    const int onDevice = Platform::preferences().getInt("ftue_number", 1);
    PlayerData::setFtueNumber(std::max(onDevice, onServer));
    if (onServer < onDevice) {
        PlayerData::updatePlayerFtueNumber();
    }
}

} // namespace

void applySystem(const JSON& system) {
    IAP::AVATAR_COIN_COST = system.getValue("avatarCoinCost", IAP::DEFAULT_AVATAR_COIN_COST);
    BadgeType::processProductCosts(system.getJSON("badgeProductCosts"));
    // A reply without wordsZip leaves the word list untouched, where the other settings here fall
    // back to a default.
    if (system.hasKey("wordsZip")) {
        WordList::addWordsFromStartup(system.getValue("wordsVersion", 0), system.getValue("wordsZip", ""));
    }
    Game::WORD_HINTS_PRIZE = system.getValue("wordHintsPrize", 0);
    ServerTime::setTimestampFromServer(system);
    PlayerData::serverTime = ServerTime::parseOrNow(system.getValue("serverTime", ""));
    ServerLog::setDoLog(system.getValue("logClientMessagesToServer", false));
    ChatDialog::playerMessageDays = system.getValue("playerMessageDays", ChatDialog::DEFAULT_MESSAGE_DAYS);
    NumberTier::initializeAll(system);
    GameHistoryDialog::gameHistoryDays = system.getValue("gameHistoryDays", GameHistoryDialog::DEFAULT_HISTORY_DAYS);
    LeaderboardDialog::prizeAmount = system.getValue("leaderboardPrize", 0);
    WordGuess::normalPrizeAmounts = byTries(system.getLongArray("wordGuessPrizes"));
    WordGuess::dailyBonusPrizeAmounts = byTries(system.getLongArray("dailyBonusWordGuessPrizes"));
}

void applyProfile(const JSON& player, const std::vector<JSON>& friends) {
    // An empty or absent name keeps the present one.
    if (const std::string name = player.getValue("displayData.name", ""); !name.empty()) {
        PlayerData::setName(name);
    }
    PlayerData::setAvatarIndex(player.getValue("displayData.avatar_index", 0));
    PlayerData::xp = player.getValue("displayData.xp", 0);
    // Inserting only adds: avatars owned before this reply stay in the collection.
    for (const int avatar : player.getIntArray("ownedAvatars")) {
        PlayerData::ownedAvatars.insert(avatar);
    }
    PlayerData::isPurchaser = player.getValue("isPurchaser", false);
    PlayerData::isColorBlind = player.getValue("isColorBlind", false);
    PlayerData::wordGuessStats = player.getJSON("wordGuessStats");
    PlayerData::setLastDailyChallengeDate(player.getValue("lastDailyChallengeDate", ""));
    Log::info("lastDailyChallengeDate: {0}", PlayerData::lastDailyChallengeDate());

    // Has to come before the badges, because the next line dereferences Friend::currentPlayer.
    Friend::initializeFromStartup(friends, player.getJSON("highScores"));
    Friend::currentPlayer->setBadges(player.getValue("displayData.badges", ""));
}

void applyProgress(const JSON& player) {
    // The creation date is set before playerAge is asked for below, in the log and in the event.
    // The event's isPurchaser comes from applyProfile, which must have run by then.
    applyCreationDate(player.getValue("createDate", ""));
    applyLessonNumber(player.getValue("ftueNumber", 1));
    Log::info("Player is {0} days old.", PlayerData::playerAge());
    AnalyticsEvent::send("startup", {{"daysOld", PlayerData::playerAge()}, {"isPurchaser", PlayerData::isPurchaser}});
}

} // namespace brackwell::StartupReply
