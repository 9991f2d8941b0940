/*
 * Carries out test orders on a running server and stands between incoming requests and the API. An
 * order enters through handle, which has carryOut pick the action by the "control" member; an HTTP
 * request enters through intercept, which notes it before the faults and the API answer it. Both
 * work on the same setup, database and faults, so a fault armed by an order is there for the
 * requests that follow. The noted requests are kept in memory in order of arrival, for the
 * "requests" control to read back.
 */
#include "testing/TestControl.h"

#include "rules/Badges.h"
#include "rules/Balances.h"
#include "rules/Friends.h"
#include "rules/Players.h"
#include "testing/Samples.h"

#include <sstream>

namespace brackwell::server {
namespace {

constexpr size_t CALL_ID_LENGTH = 32;
constexpr size_t MAX_SQL_BYTES = 8192;

} // namespace

// Whatever carryOut throws as a std::exception becomes a reply with ok false and the exception's
// text, so a bad order is answered like a good one.
Dictionary TestControl::handle(const JSON& order) {
    try {
        return merged({{"ok", true}}, carryOut(Arguments(order)));
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

HttpReply TestControl::intercept(const std::string& body, const std::string& hash) {
    const JSON request(body, false);
    // A body that gives no usable JSON is not noted, but it still goes on to the faults and the
    // API.
    if (request) {
        // The member is erased before the request is stored, so the log that "requests" gives back
        // does not hold it. The API still receives the untouched body with its hash.
        request.getDict()->erase("pw");
        requests.push_back(request);
    }
    // The real handler is passed as a callback, which leaves it to the faults when to run it.
    return faults.answer(request, [&] { return api.handle(body, hash); });
}

// Goes straight to api.execute, so these calls are neither noted in requests nor subject to the
// armed faults. Each one draws a new callId.
JSON TestControl::call(const std::string& playerId, std::string_view command, const Dictionary& arguments) {
    const Dictionary envelope{
        {"command", command}, {"playerId", playerId}, {"callId", Secrets::randomHex(CALL_ID_LENGTH)}};
    // Through text both ways, as between a client and the server.
    const JSON request(JSON::createJsonString(merged(envelope, arguments)));
    return JSON(JSON::createJsonString(api.execute(request)));
}

std::string TestControl::makePlayer(const JSON& traits) {
    const std::string playerId = Players::create(context());
    setPlayer(playerId, traits);
    if (traits.hasKey("friendOf")) {
        Friends::link(context(), playerId, knownPlayer(Arguments(traits), "friendOf"));
    }
    return playerId;
}

Dictionary TestControl::carryOut(const Arguments& order) {
    const std::string name = order.text("control");
    if (name == "setClock") {
        setup.stoppedClock = order.number("timestamp", 1, INT32_MAX);
        // Clearing the offset makes the clock start at exactly the given time. A timestamp of 1000
        // followed by an advance of 60 leaves stoppedClock at 1000 and clockOffset at 60.
        setup.clockOffset = 0;
    } else if (name == "advanceClock") {
        // Negative seconds are allowed and move the offset back; successive advances add up.
        advanceClock(order.number("seconds", INT32_MIN, INT32_MAX));
    } else if (name == "seed") {
        // The bounds are those of uint32_t, so that the cast keeps the value.
        Secrets::seedForTests(static_cast<uint32_t>(order.number("seed", 0, UINT32_MAX)));
    } else if (name == "makePlayer") {
        return {{"playerId", makePlayer(order.json())}};
    } else if (name == "setPlayer") {
        setPlayer(knownPlayer(order), order.json());
    } else if (name == "makeFriends") {
        Friends::link(context(), knownPlayer(order), knownPlayer(order, "friendId"));
    } else if (name == "makeSamples") {
        return {{"friendIds", makeSamples(*this, knownPlayer(order))}};
    } else if (name == "call") {
        // The whole order serves as the arguments, so its own members, "control" among them,
        // travel in the request too.
        return {{"reply", call(order.optionalText("playerId"), order.text("command"), *order.json().getDict())}};
    } else if (name == "configure") {
        configure(order.json());
    } else if (name == "fault") {
        faults.arm(order);
    } else if (name == "player") {
        return {{"player", Players::describe(context(), knownPlayer(order))}};
    } else if (name == "query") {
        return {{"rows", db.inspect(order.text("sql", MAX_SQL_BYTES))}};
    } else if (name == "requests") {
        return {{"requests", requestsFor(order.optionalText("command"))}};
    } else {
        throw BadRequest("There is no such control.");
    }
    // Controls with something to report have returned by now; the others add nothing to the plain
    // ok.
    return {};
}

// Checks the id up front, because an UPDATE for an unknown player would change no row and raise no
// error.
std::string TestControl::knownPlayer(const Arguments& order, std::string_view key) {
    const std::string playerId = order.text(key);
    if (!Players::exists(context(), playerId)) {
        throw BadRequest("There is no such player.");
    }
    return playerId;
}

// Touches only what the traits name, so the same method serves a new player and a later change to
// one.
void TestControl::setPlayer(const std::string& playerId, const JSON& traits) {
    const auto setColumn = [&](std::string_view key, Sql update) {
        if (traits.hasKey(key)) {
            db.run(update, {traits.getValue(key, ""), playerId});
        }
    };
    setColumn("name", "UPDATE players SET name = ? WHERE id = ?");
    setColumn("avatar", "UPDATE players SET avatar_index = ? WHERE id = ?");
    setColumn("xp", "UPDATE players SET xp = ? WHERE id = ?");
    setColumn("ftueNumber", "UPDATE players SET ftue_number = ? WHERE id = ?");

    if (traits.hasKey("badges")) {
        // Collected badges make way for the listed ones, while rows not marked as collected stay.
        // The text "3,7" gives badges 3 and 7, and an empty text gives none. A piece that does not
        // start with a number makes std::stoi throw, which ends the order with an error.
        db.run("DELETE FROM badges WHERE player_id = ? AND is_collected", {playerId});
        std::istringstream badges(traits.getValue("badges", ""));
        for (std::string badge; std::getline(badges, badge, ',');) {
            Badges::give(context(), playerId, std::stoi(badge));
        }
    }
    for (const auto& [stat, amount] : traits.getStringLongDict("balances")) {
        Balances::set(context(), playerId, stat, amount);
    }
}

void TestControl::configure(const JSON& order) {
    const auto setText = [&](std::string_view key, std::string& target) {
        if (order.hasKey(key)) {
            target = order.getValue(key, "");
        }
    };
    setText("downMessage", setup.downMessage);
    setText("minRequiredVersion", setup.economy.minRequiredVersion);
    setText("latestVersion", setup.economy.latestVersion);
    setText("matchSeed", setup.matchSeed);
    setText("wordGuessAnswer", setup.wordGuessAnswer);
    // The current value is the default, so an order without this member leaves it as it was, as
    // setText does for the texts.
    setup.newPlayerFtueNumber = order.getValue("newPlayerFtueNumber", setup.newPlayerFtueNumber);
    if (order.hasKey("system")) {
        // The overrides are replaced as a whole: those of an earlier order do not survive unless
        // they are repeated.
        setup.systemOverrides = order.getStringObjectDict("system");
    }
    if (order.hasKey("status")) {
        setup.statusOverrides = order.getStringObjectDict("status");
    }
}

// An empty command matches every request. A request without a "command" reads as empty text, so
// only that unfiltered search finds it.
ValueList TestControl::requestsFor(const std::string& command) const {
    ValueList found;
    for (const JSON& request : requests) {
        if (command.empty() || request.getValue("command", "") == command) {
            found.emplace_back(request);
        }
    }
    return found;
}

} // namespace brackwell::server
