/*
 * Keeps at most one armed fault per command and applies it when a request for that command
 * arrives. arm sets, replaces or clears the entry, and answer uses it up. The main distinction
 * between the kinds is whether the command is still carried out.
 */
#include "testing/Faults.h"

#include "core/Failures.h"

namespace brackwell::server {
namespace {

constexpr int SERVER_ERROR = 500;

} // namespace

void Faults::arm(const Arguments& order) {
    static const std::map<std::string, Kind> KINDS{
        {"error", Kind::ERROR},     {"refusal", Kind::REFUSAL}, {"http500", Kind::HTTP_500}, {"empty", Kind::EMPTY},
        {"garbled", Kind::GARBLED}, {"slow", Kind::SLOW},       {"lost", Kind::LOST}};

    const int times = order.json().getValue("times", 1);
    // Zero disarms the command, and does so before the kind is looked up, so an order to disarm
    // needs no kind.
    if (times == 0) {
        byCommand.erase(order.text("command"));
        return;
    }
    const auto kind = KINDS.find(order.text("kind"));
    if (kind == KINDS.end()) {
        throw BadRequest("There is no such kind of fault.");
    }
    byCommand[order.text("command")] = {kind->second, times, order.json().getValue("seconds", 1.0)};
}

HttpReply Faults::answer(const JSON& request, const std::function<std::string()>& carryOut) {
    const auto armed = byCommand.find(request.getValue("command", ""));
    if (armed == byCommand.end()) {
        return {carryOut()};
    }
    // A copy, because erasing the entry below would destroy the fault that the switch still reads.
    const Fault fault = armed->second;
    // Armed for 2, the entry drops to 1 at the first request and is erased at the second. A
    // negative count is never lowered and so stays armed.
    if (fault.timesLeft > 0 && --armed->second.timesLeft == 0) {
        byCommand.erase(armed);
    }

    const auto reply = [&](std::string_view key, Value value) {
        return HttpReply{
            JSON::createJsonString(Dictionary{{"callId", request.getValue("callId", "")}, {key, std::move(value)}})};
    };
    switch (fault.kind) {
    case Kind::ERROR: return reply("error", "A test made this command fail.");
    case Kind::REFUSAL: return reply("response", Dictionary{{"failedReason", "A test refused this command."}});
    case Kind::HTTP_500: return {.status = SERVER_ERROR};
    case Kind::EMPTY: return {};
    case Kind::GARBLED: return {R"({"response":{"gar)"};
    case Kind::SLOW: return {.body = carryOut(), .delaySeconds = fault.seconds};
    // The work is done but the client hears of a failure, as when a reply is lost on its way.
    case Kind::LOST: carryOut(); return {.status = SERVER_ERROR};
    }
    return {};
}

} // namespace brackwell::server
