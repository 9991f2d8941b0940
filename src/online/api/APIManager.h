// The only way in which the game talks to its server: one signed HTTPS POST for each command. It sorts out what became
// of a request, calls the caller back, and then hands on the events and chat messages that came with the reply. Its
// component, of which the scene holds one, polls for those while the game is idle.
#pragma once

#include "common/json/JSON.h"
#include "engine/scene/Component.h"

#include <deque>

namespace brackwell {

class GameTimer;
class WWWWrapper;

// Returns whether the reply's events and chat messages are to be dispatched; they also are when its owner has gone.
// A success with an invalid `reply` is a repeated answer: the command was handled, and there is nothing to apply.
using APICallback = Callback<bool(const std::string& request, const JSON& reply, bool success)>;

class APIManager : public Component {
public:
    static constexpr int API_VERSION = 1;
    static constexpr const char* GAME = "qyb";
    static constexpr int KEEP_ALIVE_SECONDS = 30;
    static constexpr std::size_t MAX_REMEMBERED_RESPONSES = 100;
    // How often a request whose answer was empty or went astray is sent again at once, before the caller hears of a
    // failure. A command that changes what a player owns stays kept in UnsettledCalls, and is sent again later.
    static constexpr int MAX_RESENDS = 2;

    using EventHandler = std::function<void(const std::vector<JSON>& events)>;
    // Returns the time stamp after which to ask for messages from then on.
    using MessageHandler = std::function<std::string(const std::vector<JSON>& messages)>;

    static inline Ref<APIManager> instance;
    static inline int buildNo = 0;
    static inline std::map<std::string, EventHandler> playerEventCallbacks;
    static inline MessageHandler playerMessageCallback;
    static inline std::string playerMessageLastTimestamp;
    static inline std::function<bool()> keepAliveValidator;

    // Without a network, the callback runs before these return.
    static void call(std::string_view command, APICallback callback = {}, Dictionary args = {});
    static void callWithRawData(std::string data, APICallback callback = {});
    static void checkEvents();

    // The whole request text, to be stored and sent later with callWithRawData.
    static std::string makeRawDataString(std::string_view command, Dictionary args = {});
    // Reads a request text back. Invalid, with an error logged, when it is no JSON object.
    static JSON getRequestJSON(std::string_view data);

    // Whether any call is in the transport's queue. One that is pausing before it is sent again is not.
    static bool isBusy();
    // Whether this very request text has been sent and its callback is still to come, through any pauses.
    static bool isAwaitingReply(std::string_view data);
    // Whether this text is on its first way out from the caller that asked for it, who has heard nothing yet.
    static bool isOnItsFirstSending(std::string_view data);
    // Whether any callback is still to come, through any pauses.
    static bool isAwaitingAnyReply() { return !activeCalls.empty(); }
    static Task<> waitToFinish();
    // Forgets the calls under way. They still finish, and call back.
    static void cancelAll();

    static void resetKeepAliveTimer();
    static void forceExpireKeepAliveTimer();

    static std::string apiUrl();

private:
    struct ActiveCall;
    struct Reply {
        JSON response;
        std::string callId;
        std::string error;
        bool isTransportFailure = false;
        // The server's envelope could be read: it took the request, and answered it.
        bool wasRead = false;
    };

    void awake() override;
    void update() override;

    // A request that `keepsIfUnsettled` is kept when its fate stays unknown.
    static Task<> makeAPICall(std::string data, APICallback callback, bool keepsIfUnsettled);
    static void cancelKeepAlive();
    static Reply readReply(const WWWWrapper& transport, const JSON& request);
    static void finishCall(const ActiveCall& call, const Reply& reply, const APICallback& callback);
    static void dispatch(const JSON& response);
    static GameTimer& keepAliveTimer();

    // Each is owned by the task that sends it.
    static inline std::vector<Ref<ActiveCall>> activeCalls;
    static inline std::deque<std::string> processedResponseIds;
};

} // namespace brackwell
