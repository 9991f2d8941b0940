#include "Api.h"

#include "commands/Command.h"
#include "common/encoding/Digests.h"
#include "engine/core/Log.h"
#include "rules/Balances.h"
#include "rules/Events.h"
#include "rules/Friends.h"
#include "rules/Matches.h"
#include "rules/Players.h"
#include "rules/Weekly.h"

namespace brackwell::server {
namespace {

constexpr std::string_view GAME = "qyb";

// Nothing runs on a timer: whatever has fallen due is done before the next command could see it.
void catchUp(const Context& context) {
    Weekly::closePastWeeks(context);
    Matches::timeOut(context);
    Friends::forgetOldMessages(context);
}

Dictionary run(const Command& command, const Call& call) {
    if (command.caller == Caller::PLAYER && call.playerId.empty()) {
        throw BadRequest("There is no such player.");
    }
    return command.run(call);
}

// A repeat comes after its first answer, when balances may have moved, and a client sets what it is told. So it tells
// today's: what the first answer paid, placed or charged stays as it was, but a purchase made since isn't undone.
Dictionary withTodaysBalances(const Call& call, const JSON& first) {
    Dictionary response = first.getStringObjectDict();
    if (call.playerId.empty()) {
        return response;
    }
    for (const auto& [stat, amount] : Balances::all(call, call.playerId)) {
        if (response.contains(stat)) {
            response[stat] = amount;
        }
    }
    if (const std::string stat = first.getValue("currency", ""); response.contains("balance") && !stat.empty()) {
        response["balance"] = Balances::get(call, call.playerId, stat);
    }
    return response;
}

// A result keeps its retry id even when another device sends it under a new call id.
Dictionary runOnce(const Command& command, const Call& call) {
    std::string requestId = call.args.optionalText("retryId");
    if (requestId.empty()) {
        requestId = call.args.text("callId");
    }
    const std::string playerId = call.args.optionalText("playerId");
    if (const auto first =
            call.db.row("SELECT response FROM answers WHERE player_id = ? AND command = ? AND request_id = ?",
                        {playerId, command.name, requestId})) {
        return withTodaysBalances(call, JSON(first->text("response")));
    }
    Dictionary response = run(command, call);
    call.db.run("INSERT INTO answers VALUES (?, ?, ?, ?)",
                {playerId, command.name, requestId, JSON::createJsonString(response)});
    return response;
}

void addNews(const Call& call, Dictionary& response) {
    const bool sendsEvents = call.args.flag("sendEvents", true);
    if (sendsEvents) {
        if (ValueList events = Events::waitingFor(call, call.playerId); !events.empty()) {
            response["events"] = std::move(events);
        }
    }
    // A client drops the messages of a player whom it doesn't know, so they must not overtake the news of a new friend.
    const bool withholdsFriend = !sendsEvents && Friends::hasUntoldFriend(call, call.playerId);
    if (call.args.flag("sendMessages", true) && !withholdsFriend) {
        const std::string after = call.args.json().getValue("messagesAfterTimestamp", "");
        if (ValueList messages = Friends::messagesAfter(call, call.playerId, after); !messages.empty()) {
            response["playerMessages"] = std::move(messages);
        }
    }
}

Dictionary envelope(const JSON& request, std::string_view key, Value value) {
    Dictionary reply{{key, std::move(value)}};
    if (const std::string callId = request.getValue("callId", ""); !callId.empty()) {
        reply["callId"] = callId;
    }
    return reply;
}

} // namespace

std::string Api::handle(const std::string& body, const std::string& hash) {
    const auto fail = [](const JSON& request, const char* reason) {
        return JSON::createJsonString(envelope(request, "error", reason));
    };
    if (hash != Common::md5(body + salt)) {
        return fail({}, "The hash does not match the request.");
    }
    // Quietly, since the text may hold a password.
    const JSON request(body, false);
    if (!request) {
        return fail({}, "The request is not a JSON object.");
    }
    if (request.getValue("game", "") != GAME) {
        return fail(request, "The request is for another game.");
    }
    return JSON::createJsonString(execute(request));
}

Dictionary Api::execute(const JSON& request) {
    try {
        return envelope(request, "response", respond(request));
    } catch (const BadRequest& failure) {
        return envelope(request, "error", failure.what());
    } catch (const std::exception& failure) {
        Log::error("Api: {0} failed: {1}", request.getValue("command", ""), failure.what());
        return envelope(request, "error", "The server failed to carry out the command.");
    }
}

Dictionary Api::respond(const JSON& request) {
    Call call{Context(db, setup), Arguments(request)};
    const Command* command = findCommand(call.args.text("command"));
    if (!command) {
        throw BadRequest("There is no such command.");
    }
    db.transaction([&] { catchUp(call); });
    if (const std::string playerId = call.args.optionalText("playerId"); Players::exists(call, playerId)) {
        call.playerId = playerId;
    }

    Dictionary response;
    try {
        db.transaction(
            [&] { response = command->effect == Effect::CHANGES ? runOnce(*command, call) : run(*command, call); });
    } catch (const Refusal& refusal) {
        response = refusal.response;
    }
    if (command->news == News::SENT) {
        addNews(call, response);
    }
    return response;
}

std::string Api::statusDocument(const std::string& apiDomain) const {
    const Dictionary state{{"isDown", !setup.downMessage.empty()}, {"downMessage", setup.downMessage}};
    return JSON::createJsonString(
        merged({{"apiDomain", apiDomain}, {"local", state}, {"test1", state}, {"prod", state}}, setup.statusOverrides));
}

} // namespace brackwell::server
