/*
 * Runs the API client against a scripted local HTTPS server and checks what callers hear, what
 * goes over the wire and which commands stay kept as unsettled. A test queues answers, makes
 * calls, steps the engine and compares the results. Answers are handed out in the order they were
 * queued, so one must be in the queue before the request meant to take it. Reply listeners and
 * event callbacks write to one shared list, which lets a test check their order as well as their
 * content.
 */
#include "common/LogCapture.h"
#include "common/encoding/Digests.h"
#include "online/OnlineTest.h"
#include "online/api/ServerLog.h"
#include "online/api/UnsettledCalls.h"
#include "online/player/Friend.h"
#include "support/SilentPort.h"

namespace brackwell {
namespace {

using namespace testing;

class APIManagerTest : public OnlineTest {
protected:
    APIManagerTest() {
        // Only these two types have a callback, so an event of another type can show that it is
        // passed over. Ids are joined without a separator: a batch holding ids 1 and 3 is heard as
        // "events 13".
        for (const char* type : {"a", "b"}) {
            APIManager::playerEventCallbacks[type] = [this](const std::vector<JSON>& events) {
                std::string ids = "events ";
                for (const JSON& event : events) {
                    ids += event.getValue("id", "");
                }
                heard.push_back(ids);
            };
        }
    }

    // A null reply on success marks a repeat, and "-" stands for a reply without "n". The returned
    // value decides whether the client goes on to dispatch the reply's events and chat; false is
    // an objection.
    APICallback listener(bool dispatches = true) {
        return {UNOWNED, [this, dispatches](const std::string&, const JSON& reply, bool success) {
                    heard.push_back(!success ? "failure" : !reply ? "repeat" : "success " + reply.getValue("n", "-"));
                    return dispatches;
                }};
    }

    // Returns as soon as the client isn't busy, which includes a pause before a resend. An answer
    // that went astray therefore gives an empty list here, and the outcome turns up in the shared
    // list later.
    std::vector<std::string> exchange(LoopbackServer::Answer answer, Dictionary args = {}) {
        server.enqueue(std::move(answer));
        APIManager::call("ask", listener(), std::move(args));
        stepUntilNotBusy();
        return std::exchange(heard, {});
    }

    // A call that is pausing before its resend stays so.
    void stepUntilNotBusy() {
        EXPECT_TRUE(stepUntil([] { return !APIManager::isBusy(); }));
    }

    std::vector<std::string> heard;
};

TEST_F(APIManagerTest, SignsAndCompletesTheEnvelope) {
    PlayerData::playerId = "me";
    APIManager::buildNo = 7;
    // At the top level the string "false" goes out as "0", while a real boolean and a string
    // inside a nested dictionary stay as they are. The caller's "game" gives way to the client's
    // own value.
    exchange({}, {{"text", "false"}, {"flag", false}, {"game", "other"}, {"inner", Dictionary{{"text", "false"}}}});

    const auto [target, body] = server.requests().at(0);
    EXPECT_EQ(target, "/api/prod/1/code/api.php?hash=" + Common::md5(body + SALT));
    EXPECT_THAT(body, StartsWith(R"({"text":"0","flag":false,"game":"qyb","inner":{"text":"false"},"command":"ask",)"
                                 R"("build":7,"messagesAfterTimestamp":"","playerId":"me","callId":")"));

    const JSON startup(APIManager::makeRawDataString("startup", {{"playerId", "own"}}));
    EXPECT_FALSE(startup.hasKey("callId"));
    EXPECT_EQ(startup.getValue("playerId", ""), "own");
}

TEST_F(APIManagerTest, ClassifiesEachAnswerAndUploadsOnlyTheServersOwnFaults) {
    ServerLog::setDoLog(true);
    const struct {
        LoopbackServer::Answer answer;
        const char* outcome;
        const char* uploaded;
    } cases[] = {
        {{R"({"response":{"n":"1"}})"}, "success 1", nullptr},
        {{R"({"callId":"only"})"}, "success -", nullptr},
        {{R"({"error":"No.","response":{"events":[{"type":"a"}]}})"}, "failure", "No."},
        {{"<html>"}, "failure", "Invalid JSON string in API response data: <html>"},
        {{R"({"response":[]})"}, "failure", "Invalid JSON string in API response.response data: []"},
    };
    for (const auto& [answer, outcome, uploaded] : cases) {
        SCOPED_TRACE(answer.body);
        // The reply with an error also holds an event of type "a"; the single outcome shows that a
        // failed reply's events aren't dispatched.
        EXPECT_THAT(exchange(answer), ElementsAre(outcome));
        // An upload would be the newest request and carry "message". Where none is due, the newest
        // request is still "ask" itself, which has no such member and yields the empty default.
        EXPECT_EQ(lastRequest().getValue("message", ""),
                  uploaded ? std::string("API command ask error: ") + uploaded : "");
    }
    // "[]" fails as a response for not being an object, yet parses as JSON, so only the "<html>"
    // answer leaves a parser warning.
    EXPECT_THAT(takeWarnings(), ElementsAre("Invalid JSON: <html>"));
}

TEST_F(APIManagerTest, SendsNothingThatIsMalformedOrHasNoNetwork) {
    APIManager::callWithRawData("[", listener());
    APIManager::callWithRawData("{}", listener());
    setNetwork(false);
    APIManager::call("ask", listener());

    EXPECT_THAT(heard, ElementsAre("failure", "failure"));
    EXPECT_FALSE(APIManager::isBusy());
    EXPECT_THAT(takeWarnings(),
                IsSupersetOf({"Invalid JSON string in API request data: [", "API call has no command value.",
                              "Not connected to the internet. Check Wi-Fi connection."}));
}

TEST_F(APIManagerTest, FailsWhenEveryAttemptTimesOut) {
    ServerLog::setDoLog(true);
    waitsForRequests = false;
    // Each attempt takes one answer, so there has to be one silent answer per attempt; a default
    // answer would let the call succeed.
    for (int attempt = 0; attempt < WWWWrapper::MAX_ATTEMPTS; ++attempt) {
        server.enqueue({.status = LoopbackServer::NEVER});
    }
    APIManager::call("ask", listener());
    stepUntil([this] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("failure"));
    EXPECT_FALSE(APIManager::isBusy()) << "A time-out is not for the server's log.";
}

TEST_F(APIManagerTest, CallsNobodyBackOnceTheAppIsQuitting) {
    APIManager::call("ask", listener());
    Engine::quit();
    finishCalls();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(APIManagerTest, FiltersRepeatsOfTheLastHundredSuccessesOnly) {
    const LoopbackServer::Answer granted{R"({"callId":"x","response":{"n":"1","events":[{"type":"a","id":"1"}]}})"};
    // The failure carries the same callId as the grant after it, and must not make that grant look
    // like a repeat: only successes are remembered.
    EXPECT_THAT(exchange({R"({"callId":"x","error":"Busy."})"}), ElementsAre("failure"));
    EXPECT_THAT(exchange(granted), ElementsAre("success 1", "events 1"));

    const auto answerOthers = [this](int count) {
        for (int other = 0; other < count; ++other) {
            // The number of requests so far grows with each exchange, so every callId here is new.
            // The doubled braces are fmt's way to write literal ones.
            exchange({fmt::format(R"({{"callId":"{0}"}})", server.requests().size())});
        }
    };
    // With "x" itself, 99 others make a hundred remembered successes, so "x" is still known and
    // its event isn't dispatched again. A hundred more push it out, and the same answer counts as
    // new.
    answerOthers(99);
    EXPECT_THAT(exchange(granted), ElementsAre("repeat"));
    answerOthers(100);
    EXPECT_THAT(exchange(granted), ElementsAre("success 1", "events 1"));
}

TEST_F(APIManagerTest, ResendsTheSameTextAfterAnAnswerThatWentAstrayWithPausesThatLetOthersThrough) {
    // A keep-alive poll during the pauses could take a queued answer and make the client busy,
    // upsetting both the order of the answers and the measured pauses.
    APIManager::keepAliveValidator = [] { return false; };
    for (const LoopbackServer::Answer& astray : {LoopbackServer::Answer{""}, LoopbackServer::Answer{"{}", 500}}) {
        SCOPED_TRACE(astray.status);
        const std::string request = APIManager::makeRawDataString("ask");
        const std::size_t sentBefore = server.requests().size();
        server.enqueue(astray);
        APIManager::callWithRawData(request, listener());
        for (const double expectedPause : {1, 2}) {
            stepUntilNotBusy();
            EXPECT_TRUE(APIManager::isAwaitingReply(request));
            EXPECT_THAT(exchange({R"({"response":{"n":"other"}})"}), ElementsAre("success other"));
            const double pauseStart = platform.clock.realSeconds();
            // Queued only after the other exchange, which would otherwise have taken this faulty
            // answer instead of its own.
            server.enqueue(astray);
            ASSERT_TRUE(stepUntil(APIManager::isBusy, 61));
            EXPECT_NEAR(platform.clock.realSeconds() - pauseStart, expectedPause, 0.1);
        }
        finishCalls();
        EXPECT_THAT(heard, ElementsAre("failure")) << "A lasting fault is told after two resends.";
        EXPECT_FALSE(APIManager::isAwaitingReply(request));
        const std::vector<LoopbackServer::Request> sent = server.requests();
        EXPECT_THAT(std::vector(sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), sent.end()),
                    Contains(Field(&LoopbackServer::Request::body, request)).Times(3));
        heard.clear();
    }

    server.enqueue({"{}", 500});
    // The call takes the queued 500 first and goes into its pause, so exchange returns with
    // nothing heard. The success it queued is left for the resend, which comes after about one
    // second, within the wait of two.
    EXPECT_THAT(exchange({R"({"response":{"n":"at last"}})"}), IsEmpty());
    wait(2);
    EXPECT_THAT(heard, ElementsAre("success at last"));
}

TEST_F(APIManagerTest, KeepsACommandThatChangesWhatIsOwnedUntilTheServerAnswersThatVeryText) {
    const auto send = [this](const char* command, const std::string& wagerTier, LoopbackServer::Answer answer) {
        for (int attempt = 0; attempt < APIManager::MAX_RESENDS; ++attempt) {
            server.enqueue(answer);
        }
        server.enqueue(std::move(answer));
        APIManager::call(command, listener(), {{"wagerTier", wagerTier}});
        // Longer than the pauses of one and two seconds together, so a command that keeps failing
        // has been resent and reported by now.
        wait(5);
        return server.requests().back().body;
    };
    const std::string lost = send("joinMatch", "1", {"{}", 500});
    send("getOpenMatches", "1", {"{}", 500});
    EXPECT_THAT(heard, ElementsAre("failure", "failure"));
    EXPECT_THAT(UnsettledCalls::all(), ElementsAre(lost));
    EXPECT_THAT(Platform::preferences().getString(UnsettledCalls::PREFERENCE), HasSubstr("joinMatch"));

    // Asking for something else is new; asking for the same again sends the lost request itself.
    EXPECT_NE(send("joinMatch", "2", {R"({"response":{}})"}), lost);
    // The text contains the callId, so equality means that the old id was used again, which an
    // envelope built afresh wouldn't give. The different tier above matched no kept command and so
    // got a new text.
    EXPECT_EQ(send("joinMatch", "1", {R"({"error":"No."})"}), lost);
    EXPECT_THAT(UnsettledCalls::all(), IsEmpty()) << "An error is an answer, and undoes the command.";
    EXPECT_EQ(Platform::preferences().getString(UnsettledCalls::PREFERENCE), "");
}

// Until its caller has been told that it failed, a request is no lost one to be asked after: the same again, asked
// while it is on its way, is a second one, and is carried out as well.
TEST_F(APIManagerTest, SendsTheSameAskedForWhileTheFirstIsOnItsWayAsASecondRequest) {
    respondWith(R"("n":"1")");
    respondWith(R"("n":"2")");
    APIManager::call("addCurrency", listener(), {{"amount", "100"}});
    EXPECT_FALSE(UnsettledCalls::isAnyKeptFor("addCurrency"));
    EXPECT_EQ(UnsettledCalls::keptArgs("addCurrency", "amount", "100"), std::nullopt);
    APIManager::call("addCurrency", listener(), {{"amount", "100"}});
    stepUntilNotBusy();
    EXPECT_THAT(heard, UnorderedElementsAre("success 1", "success 2"));
    ASSERT_THAT(server.requests(), SizeIs(2));
    EXPECT_NE(server.requests()[0].body, server.requests()[1].body);
    EXPECT_THAT(UnsettledCalls::all(), IsEmpty());
}

// The first sending may have been carried out: a network that goes before the resend settles nothing.
TEST_F(APIManagerTest, KeepsACommandWhoseAnswerWentAstrayWhenTheNetworkGoesBeforeTheResend) {
    server.enqueue({"{}", 500});
    APIManager::call("joinMatch", listener(), {{"wagerTier", "1"}});
    // Stops in the pause after the first answer, so the network goes between the first sending and
    // the resend.
    stepUntilNotBusy();
    setNetwork(false);
    finishCalls();
    EXPECT_THAT(heard, ElementsAre("failure"));
    EXPECT_THAT(UnsettledCalls::all(), ElementsAre(server.requests().back().body));
    EXPECT_THAT(takeWarnings(), Contains("Not connected to the internet. Check Wi-Fi connection."));
}

// One that waited its turn while the network went never went out, and is not sent later behind the player's back.
TEST_F(APIManagerTest, ForgetsACommandThatNeverWentOutBeforeTheNetworkWent) {
    server.enqueue({R"({"response":{}})"});
    APIManager::call("getOpenMatches", listener());
    APIManager::call("joinMatch", listener(), {{"wagerTier", "1"}});
    // No step has run yet, so joinMatch is still queued behind getOpenMatches when the network
    // goes.
    setNetwork(false);
    finishCalls();
    EXPECT_THAT(heard, ElementsAre("failure", "failure"));
    EXPECT_THAT(sentCommands(), Not(Contains("joinMatch")));
    EXPECT_THAT(UnsettledCalls::all(), IsEmpty());
    takeWarnings();
}

// A server that refuses the connection can't have carried the command out: the player, told it failed, may do it
// again, and it must not then be done twice.
TEST_F(APIManagerTest, ForgetsACommandWhoseConnectionWasRefused) {
    SilentPort closed;
    closed.stop();
    Platform::service<Configuration>().server = closed.host();
    APIManager::call("joinMatch", listener(), {{"wagerTier", "1"}});
    finishCalls();
    EXPECT_THAT(heard, ElementsAre("failure"));
    EXPECT_THAT(UnsettledCalls::all(), IsEmpty());
}

// Every attempt let go for taking too long: one held up before any of it went out, as in a handshake that never ends,
// can't have been carried out; one that the server took in and never answered may have been.
TEST_F(APIManagerTest, KeepsACommandThatTimedOutOnlyIfItWentOut) {
    waitsForRequests = false;
    const SilentPort handshakeOnly;
    for (const bool isWritten : {false, true}) { // in this order, so that the first leaves nothing kept
        SCOPED_TRACE(isWritten);
        for (int attempt = 0; attempt < WWWWrapper::MAX_ATTEMPTS; ++attempt) {
            server.enqueue({.status = LoopbackServer::NEVER});
        }
        const std::string address = server.url("").substr(std::string_view("https://").size());
        Platform::service<Configuration>().server = isWritten ? address : handshakeOnly.host();
        APIManager::call("joinMatch", listener(), {{"wagerTier", "1"}});
        stepUntil([this] { return !heard.empty(); });
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failure"));
        EXPECT_THAT(UnsettledCalls::all(), SizeIs(isWritten ? 1 : 0));
    }
}

TEST_F(APIManagerTest, DispatchesEventsByTypeAndThenChatUnlessTheCallerObjects) {
    APIManager::playerMessageCallback = [this](const std::vector<JSON>& messages) {
        heard.push_back("chat");
        return messages.back().getValue("timestamp", "");
    };
    const std::string news = R"("playerMessages":[{"timestamp":"noon"}],"events":[{"type":"b","id":"1"},)"
                             R"({"type":"unheard of"},{"type":"a","id":"2"},{"type":"b","id":"3"}])";
    respondWith(news);
    APIManager::call("objecting", listener(false));
    respondWith(news);
    APIManager::call("ask", listener());
    finishCalls();
    // The objecting call gives only its "success -". For the other, events come grouped by type,
    // ids 1 and 3 of "b" in one batch, and chat comes last although it stands first in the reply.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("success -", "success -", "events 13", "events 2", "chat"));

    respondWith(R"("playerMessages":[],"events":[{"type":"a","id":"4"}])");
    {
        // Destroyed at the end of the block, before the reply arrives. Its callback can no longer
        // object, so the event is dispatched all the same.
        Tracked closedDialog;
        APIManager::call("ask", {&closedDialog, [](const std::string&, const JSON&, bool) { return false; }});
    }
    finishCalls();
    EXPECT_THAT(heard, ElementsAre("events 4"));
    EXPECT_EQ(lastRequest().getValue("messagesAfterTimestamp", ""), "noon");
    // An empty message list doesn't reach the chat callback, which reads the last element, so the
    // marker stays at "noon".
    EXPECT_EQ(APIManager::playerMessageLastTimestamp, "noon");
}

TEST_F(APIManagerTest, PollsAfterThirtyIdleSecondsWhileTheGateAndTheNetworkAllow) {
    wait(20);
    // Restarts the idle time after 20 seconds. The next 29 stay below the limit, though 49 have
    // passed since the start; two more make 31 and bring the poll.
    exchange({});
    wait(29);
    EXPECT_THAT(sentCommands(), ElementsAre("ask"));
    wait(2);
    EXPECT_THAT(sentCommands(), ElementsAre("ask", "checkEvents"));

    bool isGateOpen = false;
    APIManager::keepAliveValidator = [&isGateOpen] { return isGateOpen; };
    wait(31);
    isGateOpen = true;
    setNetwork(false);
    wait(1);
    EXPECT_THAT(sentCommands(), SizeIs(2));
    // The idle time had already run out, so the poll goes out within a second of the network's
    // return rather than after another thirty.
    setNetwork(true);
    wait(1);
    APIManager::forceExpireKeepAliveTimer();
    wait(1);
    EXPECT_THAT(sentCommands(), SizeIs(4));
}

TEST_F(APIManagerTest, ACommandCancelsAPollThatIsQueuedOrPausing) {
    APIManager::call("first");
    // Waits behind "first" until "second" cancels it. Its listener isn't told, as the empty list
    // at the end shows.
    APIManager::call("checkEvents", listener());
    APIManager::call("second");
    finishCalls();

    server.enqueue({""});
    APIManager::call("checkEvents", listener());
    stepUntilNotBusy();
    APIManager::call("third");
    wait(5);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(sentCommands(), ElementsAre("first", "second", "checkEvents", "third"));
}

TEST_F(APIManagerTest, AFailedUploadIsNotUploadedInTurn) {
    ServerLog::setDoLog(true);
    for (const char* answer : {R"({"error":"Full."})", "<html>"}) {
        server.enqueue({answer});
        ServerLog::log("A line with {braces}");
        finishCalls();
    }
    EXPECT_THAT(sentCommands(), ElementsAre("logClientMessage", "logClientMessage"));
    EXPECT_EQ(lastRequest().getValue("message", ""), "A line with {braces}");
}

TEST_F(APIManagerTest, NoLogLineHoldsAPassword) {
    Friend::initializeFromStartup({}, {});
    Friend::currentPlayer->setBadges("1");
    LogCapture log;
    for (const char* answer : {R"({"error":"Bad: sesame\"1"})", R"(<p>{"pw":"sesame)", R"({"response":"sesame\"1"})"}) {
        exchange({answer}, {{"loginName", "ada"}, {"pw", "sesame\"1"}});
    }
    // This text is cut off inside the password and can't be parsed, so hiding the password must
    // not depend on valid JSON.
    APIManager::callWithRawData(R"({"command":"authenticate","pw":"sesame)");

    const std::vector<std::string> lines = log.take();
    // Each is satisfied by an empty list, so this line first proves that calls were logged at all.
    EXPECT_THAT(lines, Contains(AllOf(StartsWith("Queueing API call to: "), HasSubstr("ada"))));
    EXPECT_THAT(lines, Each(Not(HasSubstr("sesame"))));
    EXPECT_EQ(lastRequest().getValue("pw", ""), "sesame\"1");
    EXPECT_THAT(takeWarnings(), ElementsAre(StartsWith("Invalid JSON string in API request data: ")));
}

} // namespace
} // namespace brackwell
