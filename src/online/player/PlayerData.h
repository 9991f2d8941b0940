// The signed-in player, for the whole run: identity, profile, balances and progress. The start-up sequence fills most
// of it in. Each setter also refreshes whatever shows its value.
#pragma once

#include "common/currency/PlayerStat.h"
#include "common/json/JSON.h"

#include <set>

namespace brackwell {
class LibrarySubject;
}

namespace brackwell::PlayerData {

inline constexpr int LAST_FREE_AVATAR = 10;

// Empty while there is no player. Change it with setPlayerId.
inline std::string playerId;
// Negative for a mirrored picture. Change it with setAvatarIndex.
inline int avatarIndex = 0;
inline int xp = 0;
inline std::set<int> ownedAvatars;
inline bool isPurchaser = false;
inline bool isColorBlind = false;
inline DateTime serverTime = DateTime::maxValue();
inline DateTime playerCreatedDate = DateTime::maxValue();
// Invalid when there are none.
inline JSON wordGuessStats;

inline std::string fbId;
inline std::string appleId;
inline std::string qyLoginName;
inline std::string qyEmail;

// Life cycle

void init();
void resetStaticClassData();
// True when there is a player. Otherwise asks the server to create one, and `onCreated` hears whether it did, once
// the new player has been saved.
bool verifyPlayerId(std::function<void(bool success)> onCreated);
void saveNewPlayer(const JSON& playerJson);
// Signs out, and starts the game afresh.
void clearAndResetGame();

// Profile

void setPlayerId(std::string id);
// The same, for a player whose start-up data is about to be fetched.
void switchToPlayer(std::string id);
void setAvatarIndex(int newIndex);
bool ownsAvatar(int index);
// As the player typed it: escape it for a label.
const std::string& name();
void setName(std::string_view value);
void clearSocialIds();

// In whole days.
int playerAge();
bool isDeveloper();
bool isBetaTester();
bool isConnected();
bool isSignedOut();
void setIsSignedOut(bool value);

// Progress

int ftueNumber();
void setFtueNumber(int value);
// Tells the server the present lesson number.
void updatePlayerFtueNumber();
// Null when the balance names none; screens use LibrarySubject::current.
const LibrarySubject* librarySubject();
bool didVisitLibrary();
void setDidVisitLibrary(bool value);
const std::string& lastDailyChallengeDate();
void setLastDailyChallengeDate(std::string value);
// "Current Streak: 3 Wins", or empty.
std::string getWordGuessStreakText(int& wins);

// Balances

std::int64_t getBalance(PlayerStat currency);
void setStatBalance(PlayerStat stat, std::int64_t amount, bool isImmediate = false);
void setStatBalanceFromStatupData(const JSON& playerJson);
// From a reply's "currency" and "balance", if it has them.
void setStatBalanceFromResponse(const JSON& response);
// From "currency" and either a positive "balance" or a positive "prize" to add.
void setStatBalanceFromArgs(const Dictionary& args);
// Refuses to go below zero.
bool adjustCurrencyBalance(PlayerStat currency, std::int64_t amount);
// Asks the server for a grant, on behalf of the developer panel.
void addCurrency(PlayerStat currency, std::int64_t amount, const std::string& reason);

// The currency's icon and the amount, as rich text.
std::string getFormattedStatString(PlayerStat currency, std::int64_t amount, int iconSizePercent = 100);
std::string getFormattedPrizeString(std::int64_t amount, PlayerStat currency);

} // namespace brackwell::PlayerData
