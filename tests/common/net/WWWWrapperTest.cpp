/*
 * Tests WWWWrapper against real HTTPS servers on this machine while time is virtual. The fixture's
 * frame() gives the network a moment, moves the clock and steps the scene, which lets waiting
 * tasks go on. So time-outs and retries happen at exact times without real waiting, and banner
 * records when the connection notice is shown or hidden. The tests cover queueing, retries,
 * cancelling, certificates and what reaches the log.
 */
#include "common/net/WWWWrapper.h"
#include "common/LogCapture.h"
#include "common/net/LoopbackServer.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gmock/gmock.h>

namespace brackwell {
namespace {

using namespace testing;

class WWWWrapperTest : public Test {
protected:
    WWWWrapperTest() {
        platform.clock.setWallSeconds(1e9);
        Scene::open(now());
        // The hooks capture this fixture, so the destructor has to replace them before it goes.
        WWWWrapper::setHooks({
            .shouldBeAbleToReachServer = [this] { return isReachable; },
            .shouldLogDevStuff = [] { return true; },
            .showConnectionIssues =
                [this](int attempt, int limit) {
                    banner.push_back(fmt::format("{0}s: {1}, {2}", now(), attempt, limit));
                },
            .hideConnectionIssues = [this] { banner.push_back(fmt::format("{0}s: hidden", now())); },
        });
    }
    ~WWWWrapperTest() override {
        Scene::close();
        WWWWrapper::setHooks({});
    }

    double now() const { return platform.clock.realSeconds(); }

    // The wait is real time, at most a millisecond, for the sockets to progress; seconds moves
    // just the virtual clock. Answers that arrived in the wait can be seen by the step that
    // follows.
    void frame(double seconds = 0) {
        Platform::http().waitUntilIdle(0.001);
        platform.clock.advance(seconds);
        Scene::step(now());
    }

    // The virtual clock stands still, so a slow machine can't cause a time-out.
    void runUntilDone(const Task<>& task) {
        // The bound turns a task that never ends into a failure instead of a hang.
        for (int i = 0; i < 100'000 && !task.isDone(); ++i) {
            frame();
        }
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(task.isDone());
    }

    LoopbackServer server;
    // Its certificate is not handed to the platform, so clients should refuse it.
    LoopbackServer untrusted;
    // Declared after server because it needs the certificate file, and therefore also destroyed
    // before it.
    HeadlessPlatform platform{{.extraCertificateFile = server.certificateFile()}};
    bool isReachable = true;
    std::vector<std::string> banner;
};

TEST_F(WWWWrapperTest, SendsOneRequestAtATimeInOrder) {
    WWWWrapper post(server.url("/echo"), Dictionary{{"a", 1}});
    WWWWrapper get(server.url("/echo"), "", {{"Content-Type", "text/x"}});
    WWWWrapper form(server.url("/echo"), WWWWrapper::Form{{{"k", "v"}}});
    // Waits in reverse on purpose: the order of sending is that of construction, and post is sent
    // before anyone waits for it.
    const Task<> last = form.waitToFinish();
    const Task<> second = get.waitToFinish();
    const auto attempts = [&] { return std::vector{post.attempts(), get.attempts(), form.attempts()}; };

    EXPECT_THAT(attempts(), ElementsAre(1, 0, 0));
    runUntilDone(post.waitToFinish());
    // The next request starts as soon as the one before it has ended, not when somebody waits for
    // it.
    EXPECT_THAT(attempts(), ElementsAre(1, 1, 0));
    runUntilDone(second);
    // Hiding is reported once the queue has run empty, not after each request.
    EXPECT_THAT(banner, IsEmpty());
    runUntilDone(last);
    EXPECT_THAT(banner, ElementsAre("0s: hidden"));

    EXPECT_EQ(post.responseText(), R"(POST application/json {"a":1})");
    // A GET has no body, so the echo ends with the separating blank.
    EXPECT_EQ(get.responseText(), "GET text/x ");
    EXPECT_EQ(form.responseText(), "POST application/x-www-form-urlencoded k=v");
    post.dispose();
    EXPECT_FALSE(post.hasResponseData());
}

TEST_F(WWWWrapperTest, TriesForFiveTenAndFifteenSeconds) {
    // The final true makes the attempts show in the banner; without it, as in the test above, just
    // the hiding is seen.
    WWWWrapper www(server.url("/silent"), "", {}, true);
    const Task<> task = www.waitToFinish();
    while (!task.isDone() && now() < 60) {
        frame(0.5);
    }
    EXPECT_TRUE(www.didTimeout);
    // An entry holds the time, the number of the attempt and its limit in seconds. The limits 5,
    // 10 and 15 add up to the end at 30.
    EXPECT_THAT(banner, ElementsAre("0s: 1, 5", "5s: 2, 10", "15s: 3, 15", "30s: hidden"));
}

TEST_F(WWWWrapperTest, LosingTheServerMidwayStillEndsAfterThirtySeconds) {
    WWWWrapper www(server.url("/silent"));
    const Task<> task = www.waitToFinish();
    // Changed after the first attempt has gone out. No retry is sent from then on, but the time of
    // the skipped attempts still has to pass.
    isReachable = false;
    while (!task.isDone() && now() < 60) {
        frame(0.5);
    }
    // Steps of 0.5 are exact in binary, so an exact comparison works.
    EXPECT_EQ(now(), 30);
    EXPECT_TRUE(www.didTimeout);
    EXPECT_EQ(www.attempts(), 1);
}

TEST_F(WWWWrapperTest, AnAnswerAfterASkippedRetryIsNoTimeOut) {
    WWWWrapper www(server.url("/echo"));
    const Task<> task = www.waitToFinish();
    isReachable = false;
    // Moved directly instead of by frame(), which would first give the network time to deliver the
    // answer.
    platform.clock.advance(WWWWrapper::FIRST_TIMEOUT_SECONDS);
    Scene::step(now());
    ASSERT_TRUE(www.didTimeout);

    // The retry was skipped, so the first request is still open, and its late answer has to clear
    // didTimeout.
    runUntilDone(task);
    EXPECT_FALSE(www.didTimeout);
    EXPECT_TRUE(www.hasResponseData());
}

TEST_F(WWWWrapperTest, CancellingDisturbsNoOtherRequest) {
    WWWWrapper head(server.url("/silent"));
    WWWWrapper waiting(server.url("/echo"));
    WWWWrapper next(server.url("/echo"));
    const Task<> tasks[] = {head.waitToFinish(), waiting.waitToFinish(), next.waitToFinish()};

    waiting.cancel();
    frame();
    EXPECT_TRUE(tasks[1].isDone());
    // Cancelling the middle request ends its own task but doesn't let next overtake the head,
    // which still holds the connection.
    EXPECT_EQ(waiting.attempts() + next.attempts(), 0);
    EXPECT_EQ(head.attempts(), 1);

    head.cancel();
    frame();
    EXPECT_TRUE(tasks[0].isDone());
    // With the head gone and the middle one cancelled, one frame is enough for next to be sent.
    EXPECT_EQ(next.attempts(), 1);
    runUntilDone(tasks[2]);
    EXPECT_TRUE(next.hasResponseData());
}

// The one before it ends in the same frame as its own task hears of the cancelling, and comes first.
TEST_F(WWWWrapperTest, ARequestCancelledWhileItWaitsIsNeverSent) {
    WWWWrapper head(server.url("/echo"));
    WWWWrapper waiting(server.url("/echo"));
    WWWWrapper next(server.url("/echo"));
    const Task<> tasks[] = {head.waitToFinish(), waiting.waitToFinish(), next.waitToFinish()};

    waiting.cancel();
    // Lets the head's answer arrive without stepping the scene, so its end and the cancelling both
    // come up in the first step afterwards.
    Platform::http().waitUntilIdle(60);
    runUntilDone(tasks[2]);
    EXPECT_EQ(waiting.attempts(), 0);
    EXPECT_TRUE(next.hasResponseData());
}

TEST_F(WWWWrapperTest, ADestroyedRequestDoesNotBlockTheQueue) {
    auto head = std::make_unique<WWWWrapper>(server.url("/silent"));
    head->waitToFinish();
    WWWWrapper next(server.url("/echo"));
    // Destroyed while its request is open. If it kept its place in the queue, next would never be
    // sent and runUntilDone() would fail.
    head.reset();
    runUntilDone(next.waitToFinish());
    EXPECT_TRUE(next.hasResponseData());
}

TEST_F(WWWWrapperTest, RefusesAnUntrustedOrMisnamedCertificateWithoutRetrying) {
    // First a certificate that nobody vouches for, then the trusted one reached by a name that it
    // doesn't list.
    for (const std::string& url : {untrusted.url("/echo"), server.url("/echo", "localhost")}) {
        WWWWrapper www(url, "secret");
        runUntilDone(www.waitToFinish());
        EXPECT_THAT(www.errorText(), HasSubstr("certificate")) << url;
        EXPECT_FALSE(www.hasResponseData() || www.didTimeout);
        // Trying again can't cure a bad certificate, so there is one attempt and no time-out.
        EXPECT_EQ(www.attempts(), 1);
    }
}

TEST_F(WWWWrapperTest, EndsAtOnceWithoutAServerOrAnAddress) {
    LogCapture log;
    WWWWrapper empty("", true);
    // The task is finished before any frame has run.
    EXPECT_TRUE(empty.waitToFinish().isDone());
    EXPECT_FALSE(empty.didTimeout);
    EXPECT_THAT(log.take(), ElementsAre(StartsWith("url is empty. called from: ")));

    isReachable = false;
    WWWWrapper www(server.url("/echo"), "", {}, true);
    EXPECT_TRUE(www.waitToFinish().isDone());
    // An unreachable server is reported as a time-out, though no request was made and no time has
    // passed.
    EXPECT_TRUE(www.didTimeout);
    EXPECT_EQ(www.request(), nullptr);
    EXPECT_THAT(banner, ElementsAre("0s: hidden"));
}

TEST_F(WWWWrapperTest, DownloadsPicturesPastCaches) {
    WWWWrapper picture(server.url("/picture?size=1"), true);
    runUntilDone(picture.waitToFinish());
    // The added number makes the address differ from one that a cache may hold. It is joined with
    // & after an existing query and with ? otherwise, as the second download shows.
    EXPECT_THAT(picture.url(), ContainsRegex("/picture\\?size=1&a=[0-9]+$"));
    // The server's picture is 3 by 2.
    EXPECT_EQ(picture.responseTexture().value().width, 3);

    WWWWrapper missing(server.url("/missing"), true);
    runUntilDone(missing.waitToFinish());
    EXPECT_THAT(missing.url(), ContainsRegex("/missing\\?a=[0-9]+$"));
    EXPECT_EQ(missing.errorText(), "HTTP status 404");
    EXPECT_FALSE(missing.responseTexture());
}

TEST_F(WWWWrapperTest, NeverLogsAPasswordEvenWhenTheServerQuotesIt) {
    LogCapture log;
    // The echo sends the body back, so the password could reach the log through the answer as
    // well. The second body is the counterpart: finding Ann shows that bodies are logged at all,
    // without which the missing password would prove nothing.
    for (const Dictionary& body : {Dictionary{{"newPassword", "hunter2"}}, Dictionary{{"name", "Ann"}}}) {
        WWWWrapper www(server.url("/echo"), body);
        runUntilDone(www.waitToFinish());
        www.dispose();
    }
    EXPECT_THAT(log.take(), AllOf(Each(Not(HasSubstr("hunter2"))), Contains(HasSubstr("Ann"))));
}

} // namespace
} // namespace brackwell
