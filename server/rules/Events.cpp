/*
 * Keeps each player's inbox as rows of the table `events` and turns those rows back into reply
 * entries. send adds a row and waitingFor reads without deleting, so an event is listed again
 * until its row is deleted. take hands the contents to its caller and touches no balance, so
 * paying is the caller's part.
 */
#include "rules/Events.h"

#include "core/Calendar.h"
#include "rules/Players.h"

#include <algorithm>

namespace brackwell::server::Events {
namespace {

constexpr size_t ID_LENGTH = 24;

// Looked up at each sending, so that an old event shows the sender's present name and face.
Dictionary describeSender(const Context& context, const std::string& senderId) {
    // Throws when the sender has no profile. Gifts outlive a sender whom Players::remove has taken
    // out, so a removed player needs a profile too.
    const Row sender = Players::profile(context, senderId);
    return {{"senderPlayerId", senderId},        {"playerId", senderId},
            {"senderName", sender.text("name")}, {"senderAvatarIndex", sender.number("avatar_index")},
            {"xp", sender.number("xp")},         {"badges", sender.text("badges")}};
}

Dictionary dataOf(const Row& event) {
    return JSON(event.text("data")).getStringObjectDict();
}

} // namespace

void send(const Context& context, const std::string& playerId, const Event& event) {
    // The statement names no columns, so the nine values must stay in the order of the table's
    // columns.
    context.db.run("INSERT INTO events VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {Secrets::randomHex(ID_LENGTH), playerId, event.type, event.senderId, event.matchId, event.currency,
                    event.amount, JSON::createJsonString(event.data), context.now});
}

ValueList waitingFor(const Context& context, const std::string& playerId) {
    ValueList events;
    // Events sent at the same context.now have equal times, so rowid and not created_at gives
    // their order.
    for (const Row& event : context.db.rows("SELECT * FROM events WHERE player_id = ? ORDER BY rowid", {playerId})) {
        Dictionary data = dataOf(event);
        if (const std::string senderId = event.text("sender_id"); !senderId.empty()) {
            data = merged(data, describeSender(context, senderId));
        }
        if (const std::string currency = event.text("currency"); !currency.empty()) {
            data["currency"] = currency;
            // A gift of 40 coins has a sender and arrives as amount 40; a match result has none,
            // and its 40 coins arrive as prize_amount 40.
            data[event.text("sender_id").empty() ? "prize_amount" : "amount"] = event.number("amount");
        }
        events.emplace_back(Dictionary{{"id", event.text("id")},
                                       {"type", event.text("type")},
                                       {"timestamp", Calendar::format(event.number("created_at"))},
                                       {"data", std::move(data)}});
    }
    return events;
}

std::optional<Event> take(const Context& context, const std::string& playerId, const std::string& eventId,
                          std::initializer_list<std::string_view> types) {
    const std::optional<Row> event = context.db.row("SELECT * FROM events WHERE id = ?", {eventId});
    if (!event) {
        // A second answer to the same event ends here, so a caller that pays only for a returned
        // event pays once.
        return std::nullopt;
    }
    if (event->text("player_id") != playerId) {
        throw BadRequest("That event is another player's.");
    }
    const auto type = std::ranges::find(types, event->text("type"));
    if (type == types.end()) {
        throw BadRequest("That event is answered with another command.");
    }
    // Only after both checks, so that a refused answer leaves the event in the inbox.
    context.db.run("DELETE FROM events WHERE id = ?", {eventId});
    // The type is a view, so it comes from the caller's list and not from the row, which is gone
    // after the return.
    return Event{.type = *type,
                 .senderId = event->text("sender_id"),
                 .matchId = event->text("match_id"),
                 .currency = event->text("currency"),
                 .amount = event->number("amount"),
                 .data = dataOf(*event)};
}

bool isWaiting(const Context& context, const std::string& playerId, std::string_view type,
               const std::string& senderId) {
    return context.db.exists("SELECT 1 FROM events WHERE player_id = ? AND type = ? AND sender_id = ?",
                             {playerId, type, senderId});
}

void withdraw(const Context& context, std::string_view type, const std::string& oneId, const std::string& otherId) {
    context.db.run("DELETE FROM events WHERE type = ?1 AND player_id IN (?2, ?3) AND sender_id IN (?2, ?3)",
                   {type, oneId, otherId});
}

} // namespace brackwell::server::Events
