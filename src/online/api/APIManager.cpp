#include "online/api/APIManager.h"

#include "common/encoding/Digests.h"
#include "common/net/WWWWrapper.h"
#include "common/random/Random.h"
#include "common/text/Text.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "online/api/GameEnv.h"
#include "online/api/Passwords.h"
#include "online/api/RetryPause.h"
#include "online/api/ServerLog.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/PlayerData.h"
#include "platform/Configuration.h"
#include "platform/Platform.h"

#include <algorithm>

namespace brackwell {

DESCRIBE(APIManager) {}

namespace {

constexpr const char* KEEP_ALIVE_COMMAND = "checkEvents";

std::string signedUrl(const std::string& data) {
    const std::string salt = Platform::service<Configuration>().setting(Configuration::REQUEST_SALT).value_or("");
    return APIManager::apiUrl() + "?hash=" + Common::md5(data + salt);
}

// Why the request must be sent again, if it must. An answer that broke off or came with an error status may follow a
// command that the server carried out, so only the same text, whose first answer the server keeps, may go again. A
// time-out is not sent again here, since the transport has already tried three times.
std::optional<std::string_view> reasonToResend(const WWWWrapper& transport) {
    if (transport.didTimeout) {
        return std::nullopt;
    }
    const std::string error = transport.errorText();
    if (error.empty() && !transport.hasResponseData()) {
        return "Empty result";
    }
    if (Common::toLower(error) == "unknown error") {
        return "Unknown error";
    }
    if (!error.empty()) {
        return "Lost answer";
    }
    return std::nullopt;
}

} // namespace

struct APIManager::ActiveCall : Tracked {
    ActiveCall(std::string command, std::string data) : command(std::move(command)), data(std::move(data)) {
        activeCalls.push_back(this);
    }
    ~ActiveCall() override { end(); }

    void end() { std::erase(activeCalls, this); }
    bool isLivePoll() const { return command == KEEP_ALIVE_COMMAND && !isCancelled; }

    std::string command;
    std::string data;
    // None during the pause before a resend.
    std::optional<WWWWrapper> transport;
    bool isCancelled = false;
    // Sent by its asker, who has been told nothing of it: no lost request that a second asking would settle.
    bool isFirstSending = false;
};

void APIManager::awake() {
    instance = this;
    resetKeepAliveTimer();
}

void APIManager::update() {
    if (!keepAliveTimer().isExpired() || isBusy() || (keepAliveValidator && !keepAliveValidator())) {
        return;
    }
    if (GameEnv::shouldBeAbleToReachServer() && std::ranges::none_of(activeCalls, &ActiveCall::isLivePoll)) {
        UnsettledCalls::sendWhileIdle();
        checkEvents();
    }
}

void APIManager::call(std::string_view command, APICallback callback, Dictionary args) {
    std::string data = makeRawDataString(command, std::move(args));
    const bool isKept = UnsettledCalls::isKeptFor(command);
    makeAPICall(isKept ? UnsettledCalls::inPlaceOf(std::move(data)) : std::move(data), std::move(callback), isKept);
}

void APIManager::callWithRawData(std::string data, APICallback callback) {
    makeAPICall(std::move(data), std::move(callback), false);
}

void APIManager::checkEvents() {
    call(KEEP_ALIVE_COMMAND);
}

std::string APIManager::makeRawDataString(std::string_view command, Dictionary args) {
    args["command"] = command;
    args["game"] = GAME;
    args["build"] = buildNo;
    args["messagesAfterTimestamp"] = playerMessageLastTimestamp;
    if (!args.contains("playerId")) {
        args["playerId"] = PlayerData::playerId;
    }
    for (const auto& [key, value] : args) {
        if (const auto* text = value.getIf<std::string>(); text && *text == "false") {
            args[key] = "0";
        }
    }
    if (command != "startup") {
        args["callId"] = Common::generateGuid();
    }
    return JSON::createJsonString(std::move(args));
}

JSON APIManager::getRequestJSON(std::string_view data) {
    JSON request(data, !Passwords::occursIn(data));
    if (!request) {
        Log::error("Invalid JSON string in API request data: {0}", Passwords::requestForLog(data));
    }
    return request;
}

std::string APIManager::apiUrl() {
    return fmt::format("{0}/{1}/code/api.php", GameEnv::getBaseApiUrl(), API_VERSION);
}

Task<> APIManager::makeAPICall(std::string data, APICallback callback, bool keepsIfUnsettled) {
    resetKeepAliveTimer();
    const JSON request = getRequestJSON(data);
    if (!request) {
        callback(data, {}, false);
        co_return;
    }
    const std::string command = request.getValue("command", "");
    if (command.empty()) {
        Log::error("API call has no command value.");
        co_return;
    }

    const bool isPoll = command == KEEP_ALIVE_COMMAND;
    const bool showsBanner = !isPoll && request.getValue("showConnectionIssues", true);
    ActiveCall call(command, data);
    // Only a command that may have reached the server may have been carried out, and is kept until the server says what
    // became of it: not one that never went out, nor one of which nothing was written before it ended. It is kept from
    // the start, so that a kill while it is on its way, or in a pause before it goes again, leaves it to the next
    // start-up; and let go again once it is known never to have gone out, unless an earlier sending of it may have.
    const bool wasKeptBefore = keepsIfUnsettled && UnsettledCalls::isKept(data);
    call.isFirstSending = keepsIfUnsettled && !wasKeptBefore;
    if (keepsIfUnsettled) {
        UnsettledCalls::keep(data);
    }
    bool wasSent = false;
    for (int failures = 1; !call.isCancelled; ++failures) {
        resetKeepAliveTimer();
        if (!isPoll) {
            cancelKeepAlive();
        }
        const std::string url = signedUrl(data);
        if (GameEnv::shouldLogDevStuff()) {
            Log::info("Queueing API call to: {0}, with data: {1}", url, Passwords::requestForLog(data));
        }
        if (!GameEnv::shouldBeAbleToReachServer()) {
            call.end();
            Log::error("Not connected to the internet. Check Wi-Fi connection.");
            // Before a resend, the first sending may have been carried out, and its outcome is as unknown as ever.
            if (keepsIfUnsettled && !wasSent && !wasKeptBefore) {
                UnsettledCalls::forget(data);
            }
            callback(data, {}, false);
            co_return;
        }

        co_await call.transport.emplace(url, data, WWWWrapper::Headers{}, showsBanner).waitToFinish();
        if (call.isCancelled || Engine::isQuitting()) {
            co_return;
        }
        wasSent = wasSent || call.transport->mayHaveArrived();
        const std::optional<std::string_view> reason = reasonToResend(*call.transport);
        if (!reason || failures > MAX_RESENDS) {
            call.end();
            const Reply reply = readReply(*call.transport, request);
            call.transport.reset();
            if (reply.wasRead || (keepsIfUnsettled && !wasSent && !wasKeptBefore)) {
                UnsettledCalls::forget(data);
            }
            finishCall(call, reply, callback);
            co_return;
        }
        Log::info("{0} for command {1}. Retrying.", *reason, command);
        call.transport.reset();
        co_await waitRealSeconds(RetryPause::secondsAfter(failures));
    }
}

void APIManager::cancelKeepAlive() {
    for (const Ref<ActiveCall>& call : activeCalls) {
        if (call->isLivePoll()) {
            call->isCancelled = true;
            if (call->transport) {
                call->transport->cancel();
            }
        }
    }
}

APIManager::Reply APIManager::readReply(const WWWWrapper& transport, const JSON& request) {
    if (!transport.didTimeout && transport.errorText().empty() && !transport.hasResponseData()) {
        return {.error = "Empty result", .isTransportFailure = true};
    }
    if (transport.didTimeout) {
        return {.error = fmt::format("Timeout after {0} attempts.", WWWWrapper::MAX_ATTEMPTS),
                .isTransportFailure = true};
    }
    if (!transport.errorText().empty()) {
        std::string error = transport.errorText();
        std::ranges::replace(error, '"', '\'');
        return {.error = "www.error: " + error, .isTransportFailure = true};
    }

    // The parser's own error quotes the text, and is uploaded like any other error.
    const bool carriesPassword = Passwords::occursIn(request.jsonString());
    const bool mayComplain = !carriesPassword && request.getValue("command", "") != ServerLog::COMMAND;
    const auto quoted = [carriesPassword](std::string_view text) {
        return carriesPassword ? Passwords::WITHHELD : text;
    };

    const JSON envelope(transport.responseBytes(), mayComplain);
    if (!envelope) {
        return {.error =
                    fmt::format("Invalid JSON string in API response data: {0}", quoted(transport.responseBytes()))};
    }
    const std::string callId = envelope.getValue("callId", "");
    if (std::ranges::count(processedResponseIds, callId) > 0) {
        return {.callId = callId, .wasRead = true};
    }
    if (const std::string error = envelope.getValue("error", ""); !error.empty()) {
        return {.error = Passwords::errorForLog(error, request), .wasRead = true};
    }
    const Value* response = envelope.getObject("response");
    if (response && !envelope.getJSON("response")) {
        return {.error = fmt::format("Invalid JSON string in API response.response data: {0}",
                                     quoted(JSON::createJsonString(*response)))};
    }
    return {
        .response = response ? envelope.getJSON("response") : JSON(Dictionary()), .callId = callId, .wasRead = true};
}

void APIManager::finishCall(const ActiveCall& call, const Reply& reply, const APICallback& callback) {
    const bool success = reply.error.empty();
    if (!success) {
        const bool isUploaded = !reply.isTransportFailure && call.command != ServerLog::COMMAND;
        const std::string line = fmt::format("API command {0} error: {1}", call.command, reply.error);
        isUploaded ? ServerLog::log(line) : Log::write(LogType::INFO, line);
    }
    // Only a success carries its id this far: a request that failed may come again, and its answer must then count.
    if (!reply.callId.empty()) {
        processedResponseIds.push_back(reply.callId);
        Log::info("processedResponseIds.Count: {0}", processedResponseIds.size());
        if (processedResponseIds.size() > MAX_REMEMBERED_RESPONSES) {
            processedResponseIds.pop_front();
        }
    }
    if (!callback || callback(call.data, reply.response, success)) {
        dispatch(reply.response);
    }
}

void APIManager::dispatch(const JSON& response) {
    OrderedMap<std::vector<JSON>> eventsByType;
    for (const JSON& event : response.getJsonArray("events")) {
        eventsByType[event.getValue("type", "")].push_back(event);
    }
    for (const auto& [type, events] : eventsByType) {
        if (const auto handler = playerEventCallbacks.find(type); handler != playerEventCallbacks.end()) {
            handler->second(events);
        }
    }
    const std::vector<JSON> messages = response.getJsonArray("playerMessages");
    if (!messages.empty() && playerMessageCallback) {
        playerMessageLastTimestamp = playerMessageCallback(messages);
    }
}

bool APIManager::isBusy() {
    return std::ranges::any_of(activeCalls, [](const ActiveCall* call) { return call->transport.has_value(); });
}

bool APIManager::isAwaitingReply(std::string_view data) {
    return std::ranges::any_of(activeCalls, [data](const ActiveCall* call) { return call->data == data; });
}

bool APIManager::isOnItsFirstSending(std::string_view data) {
    return std::ranges::any_of(activeCalls,
                               [data](const ActiveCall* call) { return call->isFirstSending && call->data == data; });
}

Task<> APIManager::waitToFinish() {
    co_await waitUntil([] { return !isBusy(); });
}

void APIManager::cancelAll() {
    activeCalls.clear();
}

GameTimer& APIManager::keepAliveTimer() {
    static GameTimer timer(KEEP_ALIVE_SECONDS);
    return timer;
}

void APIManager::resetKeepAliveTimer() {
    keepAliveTimer().startTimer(KEEP_ALIVE_SECONDS);
}

void APIManager::forceExpireKeepAliveTimer() {
    keepAliveTimer().forceExpire();
}

} // namespace brackwell
