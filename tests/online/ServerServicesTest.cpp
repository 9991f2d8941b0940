/*
 * Checks the services that stand between the game and its server or the world outside: the
 * server's address, links and videos, the server's clock and lists that are kept for a while. The
 * fixture's clock, network and prepared replies are shared by the steps of a test, so their order
 * matters.
 */
#include "online/OnlineTest.h"
#include "online/api/CachedServerList.h"
#include "online/api/ServerTime.h"
#include "online/api/Url.h"
#include "online/api/Youtube.h"

namespace brackwell {
namespace {

using namespace testing;
using ServerServicesTest = OnlineTest;

TEST_F(ServerServicesTest, TheApiDomainIsOnlyEverAHostAndAPort) {
    EXPECT_TRUE(GameEnv::setApiDomain("127.0.0.1"));
    EXPECT_TRUE(GameEnv::setApiDomain("api-2.example.com:8443"));
    for (const char* domain : {"", ":1", "a.com/x", "me@a.com", "a.com?x", "a..com", "-a.com", "a b",
                               "a.com:", "a.com:0", "a.com:70000", "a:1:2"}) {
        EXPECT_FALSE(GameEnv::setApiDomain(domain)) << domain;
    }
    // The refused domains have left the last accepted one in place, port included.
    EXPECT_EQ(APIManager::apiUrl(), "https://api-2.example.com:8443/api/prod/1/code/api.php");
}

TEST_F(ServerServicesTest, OpensOnlyWebStoreAndVideoLinks) {
    Url::init(
        JSON(R"({"web":"https://a.com/","store":"market://details?id=q","file":"file:///etc/passwd","none":null})"));
    for (const char* key : {"web", "store", "file", "none", "absent"}) {
        Url::open(key);
    }
    Youtube::init({JSON(R"({"key":"intro","id":"abc"})"), JSON(R"({"key":"blank"})")});
    for (const char* key : {"intro", "blank", "absent"}) {
        Youtube::play(key);
    }
    // The two kinds of key differ: a null or absent link is passed over without a warning, while
    // an absent video key is warned about and a video without an id is not.
    EXPECT_THAT(platform.device.openedUrls,
                ElementsAre("https://a.com/", "market://details?id=q", "vnd.youtube://abc"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("file:///etc/passwd"), "Youtube video key not found: absent"));
}

TEST_F(ServerServicesTest, ServerTimeRunsOnAndIsAskedForAgainAfterAJump) {
    EXPECT_EQ(ServerTime::getTimestamp(), 0);
    ServerTime::setTimestampFromServer(JSON(R"({"timestamp":1000,"serverTime":"2024-01-05 13:00:00"})"));
    wait(10.5);
    ServerTime::validateTimeChange();
    EXPECT_FALSE(APIManager::isBusy());
    // 1000 plus 10.5 seconds is cut to a whole 1010.
    EXPECT_EQ(ServerTime::getTimestamp(), 1010);
    EXPECT_EQ(ServerTime::getDateTime().ToString(), "2024-01-05 13:00:10");

    // Only the wall clock goes back, by an hour, unlike the wait above that left nothing to ask
    // for. The reply's date can't be read, so the time comes from its timestamp: 86400 seconds are
    // one day after the start of 1970.
    platform.clock.setWallSeconds(platform.clock.wallSeconds() - 3600);
    respondWith(R"("timestamp":86400,"serverTime":"unreadable")");
    ServerTime::validateTimeChange();
    finishCalls();
    EXPECT_EQ(ServerTime::serverTime.ToString(), "1970-01-02 00:00:00");
}

TEST_F(ServerServicesTest, AListIsAskedForOnceAMinuteUnlessItFailedOrWasExpired) {
    CachedServerList list("getList");
    std::vector<std::string> shown;
    const auto open = [&] {
        // True means that this call sent a request; the callback notes what the list held when it
        // was told.
        return list.load({UNOWNED, [&] { shown.push_back(list.reply().getValue("n", "failed")); }});
    };

    respondWith(R"("n":"first")");
    EXPECT_TRUE(open());
    EXPECT_FALSE(open());
    finishCalls();
    wait(59);
    EXPECT_FALSE(open());
    EXPECT_THAT(shown, ElementsAre("first", "first"));

    // 59 and 2 seconds make 61, just past the minute. The failure that follows isn't kept, so the
    // next open asks again at once.
    wait(2);
    setNetwork(false);
    EXPECT_TRUE(open());
    EXPECT_EQ(shown.back(), "failed");
    EXPECT_FALSE(list.didRequestSucceed());
    EXPECT_THAT(takeWarnings(), SizeIs(1));

    setNetwork(true);
    EXPECT_TRUE(open());
    // The list is expired while its request is still under way, so the reply that then arrives
    // must not count as fresh.
    CachedServerList::expireAll();
    finishCalls();
    EXPECT_TRUE(open());
}

} // namespace
} // namespace brackwell
