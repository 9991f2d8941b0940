// What the inbox holds, and how new events are taken in and announced. InboxAnswers.cpp answers them.
#include "social/inbox/InboxData.h"

#include "common/collections/Enums.h"
#include "common/text/Text.h"
#include "library/LibraryViewUI.h"
#include "online/player/BadgeType.h"
#include "online/player/Friend.h"
#include "presentation/dialogs/Message.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "shell/TopCommon.h"
#include "shell/menu/MainMenu.h"
#include "social/inbox/InboxDialog.h"

namespace brackwell {

namespace {

constexpr int MATCH_RESULTS_TOAST_SECONDS = 10;

// Null when the event names no sender. A known friend is returned as the same object the rest of
// the program finds, so changes made on acceptance reach it; otherwise one is built from the
// event's data.
FriendPtr senderOf(const JSON& data) {
    const std::string id = data.getValue("senderPlayerId", "");
    if (id.empty()) {
        return nullptr;
    }
    if (FriendPtr known = Friend::find(id)) {
        return known;
    }
    return Friend::create(id, data.getValue("senderName", "Unknown"), data.getValue("senderAvatarIndex", 1),
                          data.getValue("xp", 0), data.getValue("badges", ""), false);
}

void toast(std::string text) {
    Message::show(std::move(text), "inbox");
}

// The timer starts only when a toast shows, so results at 0, 4 and 12 seconds give toasts at 0 and
// 12.
void announceMatchResults() {
    static std::optional<GameTimer> matchResultsTimer;
    if (!matchResultsTimer || matchResultsTimer->isExpired()) {
        matchResultsTimer.emplace(MATCH_RESULTS_TOAST_SECONDS);
        toast("Match results are in!");
        Sound::play("Match Results");
    }
}

void refreshScreens() {
    TopCommon::refreshAllCounters();
    InboxDialog::refreshOpenInbox();
}

} // namespace

// Members are initialised in the order the class declares them, so data must stay declared ahead
// of senderFriend, which is read from it. The type "match_result" is raised to MATCH_RESULT to fit
// the enum's names.
InboxData::InboxData(const JSON& event)
    : eventId(event.getValue("id", "")),
      type(Common::parseEnum(Common::toUpper(event.getValue("type", "")), Type::UNKNOWN)), data(event.getJSON("data")),
      senderFriend(senderOf(data)) {}

// The "type" inside data is the raffle's and not the event's, so it is read for raffle prizes
// alone.
RaffleType InboxData::getRaffleType() const {
    return type == Type::RAFFLE_PRIZE ? static_cast<RaffleType>(data.getValue("type", -1)) : RaffleType::UNKNOWN;
}

// An id already indexed keeps its record. If a batch of a and b is followed by one of a and c
// after a was deleted, a gets a record again, but only c's kind is announced, since a was in the
// batch before. Kinds form a set, so three gifts make one toast.
void InboxData::processEvent(const std::vector<JSON>& events) {
    std::set<Type> newKinds;
    std::set<std::string> seenIds;
    for (const JSON& event : events) {
        const std::string id = event.getValue("id", "");
        if (!allIndexed.contains(id)) {
            const auto record = std::make_shared<InboxData>(event);
            if (record->type == Type::BADGE_RECEIVED && !BadgeType::find(record->data.getValue("badgeId", -1))) {
                // Skips seenIds too, so once the badge is known the event still counts as new.
                continue;
            }
            all.push_back(record);
            allIndexed[id] = record;
            if (!lastProcessedList.contains(id)) {
                newKinds.insert(record->type);
            }
        }
        seenIds.insert(id);
    }
    lastProcessedList = std::move(seenIds);

    // Only the toasts depend on this; the records are in and the screens refresh either way.
    if (!Main::continueData()) {
        for (const Type kind : newKinds) {
            announce(kind);
        }
    }
    refreshScreens();
}

void InboxData::announce(Type kind) {
    switch (kind) {
    case Type::MATCH_RESULT: return announceMatchResults();
    case Type::INVITATION: return toast("Challenge received!");
    case Type::GIFTED_CURRENCY: return toast("Gift received!");
    case Type::CURRENCY_REQUEST: return toast("Request received!");
    case Type::LEADERBOARD_PRIZE: return toast("Leaderboard prize received!");
    case Type::FRIEND_REQUEST: return toast("Friend request received!");
    case Type::BADGE_RECEIVED: showBadgeMessage(); return;
    case Type::RAFFLE_PRIZE: return toast("Raffle prize received!");
    case Type::UNKNOWN: return;
    }
}

// Runs on by itself, as announce doesn't wait for it. The menu is looked up at each check because
// it may be gone by then.
Task<> InboxData::showBadgeMessage() {
    co_await waitUntil([] { return !MainMenu::instance || !MainMenu::instance->libraryView->isActive(); });
    toast("A badge was earned!");
}

// The id is copied because the erasure may free the record that owns it, while the index still has
// to be searched by it.
void InboxData::deleteInboxEvent(const InboxData& record) {
    // By id, since a start-up reply may have put a new record of the same event in this one's place.
    deleteInboxEvent(std::string(record.eventId));
}

// The list and the index must change together: an id left in the index would keep processEvent
// from taking the event in again.
void InboxData::deleteInboxEvent(const std::string& id) {
    std::erase_if(all, [&](const InboxDataPtr& held) { return held->eventId == id; });
    allIndexed.erase(id);
    refreshScreens();
}

void InboxData::deleteFriendRequest(const std::string& friendId) {
    for (const InboxDataPtr& record : all) {
        if (record->type == Type::FRIEND_REQUEST && record->senderFriend &&
            record->senderFriend->playerId == friendId) {
            deleteInboxEvent(*record);
            // The deletion has changed the list under the loop, so the loop must not go on.
            return;
        }
    }
}

void InboxData::clear() {
    all.clear();
    allIndexed.clear();
    Main::resetAllRequestTimers();
    InboxDialog::refreshOpenInbox();
}

// Unlike clear, this leaves the request timers alone and refreshes the counters as well.
void InboxData::resetStaticClassData() {
    all.clear();
    allIndexed.clear();
    refreshScreens();
}

} // namespace brackwell
