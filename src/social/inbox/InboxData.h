// One server event that waits for the player's answer, and the inbox that holds them all. The inbox takes in the
// events of any reply and announces the new ones; a record leaves it once the server has heard its answer.
#pragma once

#include "common/json/JSON.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Task.h"
#include "online/scores/RaffleType.h"

#include <set>

namespace brackwell {

class Friend;
class InboxData;

using InboxDataPtr = std::shared_ptr<InboxData>;

class InboxData : public std::enable_shared_from_this<InboxData> {
public:
    // An event's "type" is the name in lower case.
    enum class Type {
        UNKNOWN = -1,
        MATCH_RESULT,
        INVITATION,
        GIFTED_CURRENCY,
        CURRENCY_REQUEST,
        LEADERBOARD_PRIZE,
        FRIEND_REQUEST,
        BADGE_RECEIVED,
        RAFFLE_PRIZE
    };

    // In the order of arrival.
    static inline std::vector<InboxDataPtr> all;

    // Takes the events of one kind.
    static void processEvent(const std::vector<JSON>& events);
    static int inboxMessageCount() { return static_cast<int>(all.size()); }
    static void deleteInboxEvent(const InboxData& record);
    static void deleteInboxEvent(const std::string& eventId);
    // For a friendship that came about by another road.
    static void deleteFriendRequest(const std::string& friendId);
    // For a change of player: also makes the cached server lists load again.
    static void clear();
    static void resetStaticClassData();
    // Once, at start-up: an answer that the app sends again by itself, after the player was told that it had failed,
    // takes its record out of the inbox as a tap would have.
    static void listenForLateAnswers();

    explicit InboxData(const JSON& event);

    // Answers the event, and completes once the request is on its way. "loadingScreenGameType" among the arguments is
    // not sent: it rolls the curtain down first.
    Task<> acknowledge(Dictionary extraArgs = {});
    RaffleType getRaffleType() const;

    std::string eventId;
    Type type = Type::UNKNOWN;
    JSON data;
    // Null for an event that no player sent.
    std::shared_ptr<Friend> senderFriend;
    bool isAcceptPending = false;

private:
    enum class Answer { ACCEPT, DECLINE };

    static void announce(Type kind);
    static Task<> showBadgeMessage();
    static Task<> sendAnswer(InboxDataPtr record, Dictionary args);
    static void takeLateAnswer(const std::string& request, const JSON& reply);

    bool acknowledgeCallback(const Dictionary& args, const std::string& request, const JSON& reply, bool success);
    void rollUpCurtain();
    void applyReply(Answer answer, const std::string& request, const JSON& reply);
    void applyAcceptance(const JSON& reply);

    static inline std::map<std::string, InboxDataPtr> allIndexed;
    static inline std::set<std::string> lastProcessedList;

    struct UnsettledAnswer {
        Dictionary args;
        std::string request;
    };

    bool didShowLoadingScreen = false;
    // An answer whose call failed with no word from the server, which may have taken it all the same. Whichever button
    // is pressed next, this answer, and no other, is repeated with this very text, by which the server knows it again.
    std::optional<UnsettledAnswer> unsettledAnswer;
};

NAME_ENUM(InboxData::Type, MATCH_RESULT, INVITATION, GIFTED_CURRENCY, CURRENCY_REQUEST, LEADERBOARD_PRIZE,
          FRIEND_REQUEST, BADGE_RECEIVED, RAFFLE_PRIZE, UNKNOWN);

} // namespace brackwell
