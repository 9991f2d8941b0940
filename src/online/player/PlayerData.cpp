/*
 * Holds the signed-in player's state and keeps its copies in step: the values in memory, the
 * stored preferences, the record in Friend::currentPlayer and the screens. init loads the stored
 * id and connects the handlers for server events and messages. verifyPlayerId then finds a player
 * or has the server create one, whose reply goes through createPlayerCallback to saveNewPlayer.
 * Signing out runs clearAndResetGame, which empties the same state before it restarts the game.
 * Friend::currentPlayer may be null, so the setters test it before they copy to it.
 */
#include "online/player/PlayerData.h"

#include "common/text/Formatting.h"
#include "common/text/Text.h"
#include "common/text/Words.h"
#include "library/subjects/LibrarySubject.h"
#include "online/Screens.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/api/ServerLog.h"
#include "online/player/BadgeType.h"
#include "online/player/PlayerMessage.h"
#include "online/signin/AppleSignInFunctions.h"
#include "online/signin/FBFunctions.h"
#include "online/signin/QYSignInFunctions.h"
#include "platform/Platform.h"

namespace brackwell::PlayerData {

namespace {

constexpr const char* PLAYER_ID_PREFERENCE = "player_id";
constexpr const char* FACEBOOK_ID_PREFERENCE = "facebook_id";
constexpr const char* FTUE_NUMBER_PREFERENCE = "ftue_number";
constexpr const char* VISITED_LIBRARY_PREFERENCE = "did_visit_library";
constexpr const char* SIGNED_OUT_PREFERENCE = "is_signed_out";
constexpr int FIRST_LESSON = 1;

std::string playerName;
std::string dailyChallengeDate;
int lessonNumber = FIRST_LESSON;
bool hasVisitedLibrary = false;

// Gives false for every badge while there is no current player record.
bool ownsBadge(BadgeType::enumIndex badge) {
    return Friend::currentPlayer && Friend::currentPlayer->ownsBadge(BadgeType::find(badge));
}

bool createPlayerCallback(const JSON& reply, const std::function<void(bool success)>& onCreated) {
    // A player id in the reply is what counts as success; the request's own success flag isn't
    // consulted.
    const bool hasPlayer = !reply.getValue("playerId", "").empty();
    if (hasPlayer) {
        // Saving comes before onCreated, so the listener already finds the new player in place.
        saveNewPlayer(reply);
    }
    onCreated(hasPlayer);
    return true;
}

} // namespace

void init() {
    playerId = Platform::preferences().getString(PLAYER_ID_PREFERENCE);
    hasVisitedLibrary = Platform::preferences().getInt(VISITED_LIBRARY_PREFERENCE) == 1;
    // Events named "friend_added" and incoming player messages are handed over by APIManager
    // through these two callbacks.
    APIManager::playerEventCallbacks["friend_added"] = Friend::processFriendAddedEvent;
    Screens::registerInboxEvents();
    APIManager::playerMessageCallback = PlayerMessage::processPlayerMessages;
}

void resetStaticClassData() {
    ownedAvatars.clear();
}

// When this gives true, onCreated is not called, so the caller must go on by itself. When it gives
// false, the caller waits for onCreated.
bool verifyPlayerId(std::function<void(bool success)> onCreated) {
    // Reads the preferences again, so an id stored since init is found before a new player is
    // asked for.
    if (playerId.empty()) {
        playerId = Platform::preferences().getString(PLAYER_ID_PREFERENCE);
        fbId = Platform::preferences().getString(FACEBOOK_ID_PREFERENCE);
    }
    if (!playerId.empty()) {
        return true;
    }
    const auto onReply = [onCreated = std::move(onCreated)](const std::string&, const JSON& reply, bool) {
        return createPlayerCallback(reply, onCreated);
    };
    APIManager::call("createPlayer", {UNOWNED, onReply});
    return false;
}

void saveNewPlayer(const JSON& playerJson) {
    // The id goes first: the log line below prints it, and the current record is filed under it
    // before its other values change.
    setPlayerId(playerJson.getValue("playerId", ""));
    ServerLog::logFormat("Player created with id {0}", playerId);
    // Balances that the reply leaves out become 0, so none carry over from an earlier player.
    setStatBalanceFromStatupData(playerJson);
    setAvatarIndex(playerJson.getValue("displayData.avatar_index", 0));
    setName(playerJson.getValue("name", ""));
    setLastDailyChallengeDate("");
    ownedAvatars.clear();
    if (Friend::currentPlayer) {
        Friend::currentPlayer->setBadges(playerJson.getValue("badges", ""));
    }
}

void clearAndResetGame() {
    // setIsSignedOut doesn't save by itself. The save inside setPlayerId below writes the flag
    // together with the empty id.
    setIsSignedOut(true);
    setPlayerId("");
    ownedAvatars.clear();
    wordGuessStats = {};
    FBFunctions::disconnect();
    AppleSignInFunctions::disconnect();
    QYSignInFunctions::disconnect();
    Screens::clearInbox();
    Screens::refreshCounters();
    Screens::forgetTutorialIntro();
    setFtueNumber(FIRST_LESSON);
    // Comes last, so the game starts again from state that has already been cleared.
    Screens::refreshGame();
}

void setPlayerId(std::string id) {
    playerId = std::move(id);
    // An empty id is stored too. That is how a sign-out lasts into the next run, where
    // verifyPlayerId finds no id and asks for a new player.
    Platform::preferences().setString(PLAYER_ID_PREFERENCE, playerId);
    Platform::preferences().save();
    if (playerId.empty()) {
        // An empty id is not passed on to the current record, which stays filed under its old one.
        setLastDailyChallengeDate("");
    } else if (Friend::currentPlayer) {
        Friend::currentPlayer->setPlayerId(playerId);
    }
}

void switchToPlayer(std::string id) {
    // Start-up keeps the name at hand when the server has none, so a nameless player would inherit this one.
    if (id != playerId) {
        setName("");
    }
    setPlayerId(std::move(id));
}

void setAvatarIndex(int newIndex) {
    avatarIndex = newIndex;
    // The record has its own copy of the index, which the screens that show a Friend read.
    if (Friend::currentPlayer) {
        Friend::currentPlayer->avatarIndex = newIndex;
    }
    Screens::refreshAvatar();
}

bool ownsAvatar(int index) {
    return index <= LAST_FREE_AVATAR || ownedAvatars.contains(index);
}

const std::string& name() {
    return playerName;
}

void setName(std::string_view value) {
    // Blanks at both ends are dropped before the name is stored, so the record gets the trimmed
    // form as well.
    playerName = Common::trim(value);
    if (Friend::currentPlayer) {
        Friend::currentPlayer->setName(playerName);
    }
    Screens::refreshPlayerName();
    Screens::refreshSignInButtons();
    Screens::refreshMenuButtons();
}

void clearSocialIds() {
    fbId.clear();
    appleId.clear();
    qyLoginName.clear();
}

int playerAge() {
    // Both times start at the maximum, so the age is 0 days until they are filled in.
    return (serverTime - playerCreatedDate).days();
}

bool isDeveloper() {
    // Outside production every player counts as a developer; in production the badge decides.
    return !GameEnv::isProd() || ownsBadge(BadgeType::enumIndex::DEV_TEAM);
}

bool isBetaTester() {
    return ownsBadge(BadgeType::enumIndex::BETA_TESTER);
}

bool isConnected() {
    // One connected service is enough.
    return FBFunctions::isConnected || AppleSignInFunctions::isConnected || QYSignInFunctions::isConnected;
}

bool isSignedOut() {
    return Platform::preferences().getInt(SIGNED_OUT_PREFERENCE) == 1;
}

void setIsSignedOut(bool value) {
    Platform::preferences().setInt(SIGNED_OUT_PREFERENCE, value ? 1 : 0);
}

int ftueNumber() {
    return lessonNumber;
}

void setFtueNumber(int value) {
    lessonNumber = value;
    Platform::preferences().setInt(FTUE_NUMBER_PREFERENCE, value);
    Platform::preferences().save();
    Screens::refreshMenuButtons();
}

void updatePlayerFtueNumber() {
    APIManager::call("updatePlayerFtueNumber", {},
                     {{"ftueNumber", lessonNumber}, {"sendEvents", "false"}, {"sendMessages", "false"}});
}

const LibrarySubject* librarySubject() {
    // For this stat the balance is no amount: its number picks the subject.
    return LibrarySubject::find(getBalance(PlayerStat::librarySubject));
}

bool didVisitLibrary() {
    return hasVisitedLibrary;
}

void setDidVisitLibrary(bool value) {
    hasVisitedLibrary = value;
    // Stored as 1 or 0, and init takes only 1 as visited.
    Platform::preferences().setInt(VISITED_LIBRARY_PREFERENCE, value ? 1 : 0);
    Platform::preferences().save();
    Screens::refreshCounters();
}

const std::string& lastDailyChallengeDate() {
    return dailyChallengeDate;
}

void setLastDailyChallengeDate(std::string value) {
    dailyChallengeDate = std::move(value);
    Screens::refreshDailyChallenge();
}

// `wins` is set on every path and is 0 for a losing streak, so the caller can tell the two kinds
// apart. With "streak.w" 0 and "streak.l" 2, the text counts two losses; with both 0 it is empty.
std::string getWordGuessStreakText(int& wins) {
    wins = wordGuessStats.getValue("streak.w", 0);
    const int length = wins > 0 ? wins : wordGuessStats.getValue("streak.l", 0);
    if (length <= 0) {
        return "";
    }
    return fmt::format("Current Streak: {0} {1}", Common::formatNumber(length),
                       Words::plural(wins > 0 ? "Win" : "Loss", length));
}

} // namespace brackwell::PlayerData
