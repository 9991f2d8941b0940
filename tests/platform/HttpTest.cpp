#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/CurlLibrary.h"
#include "platform/desktop/SystemClock.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/SilentPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <link.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brackwell {
namespace {

bool isLoaded(const std::string& library) {
    const auto hasName = [](dl_phdr_info* info, size_t /*size*/, void* name) {
        return std::string(info->dlpi_name).find(*static_cast<const std::string*>(name)) != std::string::npos ? 1 : 0;
    };
    return dl_iterate_phdr(hasName, const_cast<std::string*>(&library)) != 0;
}

// Reads from a connection up to the blank line that ends a request's head.
bool readRequestHead(int connection) {
    std::string head;
    char byte = 0;
    while (!head.ends_with("\r\n\r\n")) {
        if (recv(connection, &byte, 1, 0) != 1) {
            return false;
        }
        head += byte;
    }
    return true;
}

void moveAlongFor(CurlHttp& http, double seconds) {
    for (const SystemClock frame; frame.realSeconds() < seconds;) {
        http.moveAlong();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_content(request.get_header_value("X-Note") + "|" + request.body, "text/plain");
        });
        server.Get("/to-file",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hosts"); });
        server.Get("/slow", [](const auto&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            response.set_content("late", "text/plain");
        });
        server.set_keep_alive_max_count(1);
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~HttpTest() override {
        server.stop();
        thread.join();
    }

    static std::unique_ptr<HttpTransfer> fetch(const HttpRequest& request) {
        auto transfer = Platform::http().send(request);
        Platform::http().waitUntilIdle(60);
        EXPECT_TRUE(transfer->isDone());
        return transfer;
    }

    HeadlessPlatform platform;
    httplib::Server server;
    std::thread thread;
    std::string address;
};

TEST_F(HttpTest, PostsBodiesFormsAndHeaders) {
    using enum HttpRequest::Method;
    const std::string body("a\0b", 3);
    const auto raw = fetch({.method = POST, .url = address + "/echo", .headers = {{"X-Note", "hi"}}, .body = body});
    EXPECT_EQ(raw->status(), 201);
    EXPECT_EQ(raw->body(), "hi|" + body);
    EXPECT_EQ(fetch({.method = FORM_POST, .url = address + "/echo", .form = {{"a b", "1&2"}, {"c", ""}}})->body(),
              "|a%20b=1%262&c=");

    const auto missing = fetch({.url = address + "/missing"});
    EXPECT_EQ(missing->status(), 404);
    EXPECT_EQ(missing->error(), "");
}

// It and the libraries that it brings would make every start of the program slower.
TEST_F(HttpTest, TheLibraryIsLoadedOnlyForTheFirstRequest) {
    EXPECT_FALSE(isLoaded("/libcurl.so"));
    EXPECT_EQ(fetch({.url = address + "/missing"})->status(), 404);
    EXPECT_TRUE(isLoaded("/libcurl.so"));
}

// A machine without it still plays offline: each request fails as one that found no network does, and a later one tries
// the library again.
TEST_F(HttpTest, WithoutTheLibraryEachRequestFailsAtTheNextPoll) {
    CurlLibrary::useFile("libquillory-absent.so");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto transfer = Platform::http().send({.url = address + "/missing"});
        EXPECT_FALSE(transfer->isDone());
        EXPECT_FALSE(Platform::http().isBusy());
        Platform::http().poll();
        ASSERT_TRUE(transfer->isDone());
        EXPECT_EQ(transfer->status(), 0);
        EXPECT_THAT(transfer->error(), testing::HasSubstr("libquillory-absent.so"));
        EXPECT_EQ(transfer->body(), "");
    }
}

// The frame loop's wait is spent on the sockets, and ends when a reply is in, for a frame to handle it at once.
TEST_F(HttpTest, AnExchangeGoesOnWhileTheFrameLoopSleeps) {
    auto& http = static_cast<CurlHttp&>(Platform::http());
    const auto transfer = http.send({.method = HttpRequest::Method::POST, .url = address + "/echo", .body = "x"});
    const SystemClock stopwatch;
    http.sleep(10);
    EXPECT_LT(stopwatch.realSeconds(), 5);
    // Only once: a reply that has not yet been told doesn't cut the next sleep short.
    http.sleep(0.05);
    EXPECT_GE(stopwatch.realSeconds(), 0.05);
    EXPECT_FALSE(transfer->isDone());
    http.poll();
    ASSERT_TRUE(transfer->isDone());
    EXPECT_EQ(transfer->body(), "|x");
}

// A long frame moves an exchange along as it is drawn, so that the next frame's poll tells the reply that came
// meanwhile; and the sleep between the two ends at once for it, rather than waiting on sockets with no more to say.
TEST_F(HttpTest, AnExchangeGoesOnWhileALongFrameIsDrawn) {
    auto& http = static_cast<CurlHttp&>(Platform::http());
    for (const bool isSleptOn : {false, true}) {
        const auto transfer = http.send({.method = HttpRequest::Method::POST, .url = address + "/echo", .body = "x"});
        for (const SystemClock frame; frame.realSeconds() < 1;) {
            http.moveAlong();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(transfer->isDone());
        if (isSleptOn) {
            const SystemClock stopwatch;
            http.sleep(10);
            EXPECT_LT(stopwatch.realSeconds(), 5);
        }
        http.poll();
        ASSERT_TRUE(transfer->isDone()) << isSleptOn;
        EXPECT_EQ(transfer->body(), "|x");
    }
}

// A reply that was all in before the network went is told as it came, for the server has carried out the request; one
// still on its way fails.
TEST_F(HttpTest, AReplyInBeforeTheNetworkWentIsNotFailed) {
    auto& http = static_cast<CurlHttp&>(Platform::http());
    const auto answered = http.send({.method = HttpRequest::Method::POST, .url = address + "/echo", .body = "x"});
    for (const SystemClock frame; frame.realSeconds() < 1;) {
        http.moveAlong();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto slow = http.send({.url = address + "/slow"});
    platform.device.hasNetwork = false;
    http.poll();
    ASSERT_TRUE(answered->isDone());
    EXPECT_EQ(answered->error(), "");
    EXPECT_EQ(answered->status(), 201);
    EXPECT_EQ(answered->body(), "|x");
    ASSERT_TRUE(slow->isDone());
    EXPECT_NE(slow->error(), "");
    EXPECT_EQ(slow->body(), "");
}

// Connected but with nothing of the request written yet, as in a slow handshake, a request can't have been carried out,
// whether it is dropped or cut off for want of a network; once written, it may have been.
TEST_F(HttpTest, ARequestMayHaveArrivedOnlyOnceWritten) {
    auto& http = static_cast<CurlHttp&>(Platform::http());
    const SilentPort port;
    const auto handshaking = http.send({.method = HttpRequest::Method::POST, .url = port.url("https"), .body = "x"});
    const auto cutOff = http.send({.method = HttpRequest::Method::POST, .url = port.url("https"), .body = "x"});
    const auto written = http.send({.method = HttpRequest::Method::POST, .url = port.url("http"), .body = "x"});
    moveAlongFor(http, 0.2);
    ASSERT_FALSE(handshaking->isDone());
    EXPECT_FALSE(handshaking->mayHaveArrived()) << "It is let go here, as when it takes too long.";
    EXPECT_TRUE(written->mayHaveArrived());

    platform.device.hasNetwork = false;
    http.poll();
    ASSERT_TRUE(cutOff->isDone());
    EXPECT_FALSE(cutOff->mayHaveArrived());
    ASSERT_TRUE(written->isDone());
    EXPECT_TRUE(written->mayHaveArrived());
}

// The library sends a request again on a new connection when one that it had kept open turns out to be closed; if the
// server has gone by then, that connection is refused, but the request may have reached it on the first.
TEST_F(HttpTest, ARequestWrittenToAConnectionThatBrokeMayHaveArrivedThoughTheNextIsRefused) {
    SilentPort port;
    std::thread peer([&port] {
        const int connection = port.accept();
        constexpr std::string_view REPLY = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        if (readRequestHead(connection) && send(connection, REPLY.data(), REPLY.size(), 0) > 0) {
            readRequestHead(connection);
        }
        port.stop();
        close(connection);
    });
    const auto first = fetch({.url = port.url("http")});
    const auto second = fetch({.url = port.url("http")});
    peer.join();
    EXPECT_EQ(first->body(), "ok");
    EXPECT_NE(second->error(), "");
    EXPECT_TRUE(second->mayHaveArrived());
}

// Through a proxy, the request that asks it for a tunnel is not the request: one held up in the handshake at the far
// end of the tunnel, or one whose tunnel the proxy turned down, never reached the server. A plain request, which the
// proxy passes on itself, may have.
TEST_F(HttpTest, ARequestToAProxyMayHaveArrivedButNotOneForATunnel) {
    auto& http = static_cast<CurlHttp&>(Platform::http());
    struct Case {
        std::string_view scheme;
        std::string_view reply; // then silence
        bool endsIt;
        bool mayHaveArrived;
    };
    for (const auto& [scheme, reply, endsIt, mayHaveArrived] :
         {Case{"https", "HTTP/1.1 200 Connection established\r\n\r\n", false, false},
          Case{"https", "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n", true, false},
          Case{"http", "", false, true}}) {
        SCOPED_TRACE(reply);
        const SilentPort proxy;
        std::thread peer([&proxy, reply] {
            const int connection = proxy.accept();
            const timeval patience{.tv_sec = 5, .tv_usec = 0};
            setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            if (readRequestHead(connection) && send(connection, reply.data(), reply.size(), 0) >= 0) {
                char byte = 0;
                while (recv(connection, &byte, 1, 0) > 0) {
                }
            }
            close(connection);
        });
        const std::string variable = fmt::format("{0}_proxy", scheme);
        setenv(variable.c_str(), ("http://" + proxy.host()).c_str(), 1);
        auto transfer = http.send(
            {.method = HttpRequest::Method::POST, .url = fmt::format("{0}://server.invalid/", scheme), .body = "x"});
        moveAlongFor(http, 0.3);
        http.poll();
        unsetenv(variable.c_str());
        EXPECT_EQ(transfer->isDone(), endsIt);
        EXPECT_EQ(transfer->mayHaveArrived(), mayHaveArrived);
        transfer.reset();
        peer.join();
    }
}

TEST_F(HttpTest, NeverReadsLocalFiles) {
    for (const std::string& url : {std::string("file:///etc/hosts"), address + "/to-file"}) {
        const auto transfer = fetch({.url = url});
        EXPECT_NE(transfer->error(), "") << url;
        EXPECT_EQ(transfer->body(), "") << url;
    }
}

TEST_F(HttpTest, ATransferEndsWhenDroppedOrWithoutANetwork) {
    Platform::http().send({.url = address});
    EXPECT_FALSE(Platform::http().isBusy());

    platform.device.hasNetwork = false;
    const auto transfer = fetch({.url = address});
    EXPECT_EQ(transfer->status(), 0);
    EXPECT_NE(transfer->error(), "");
    EXPECT_FALSE(transfer->mayHaveArrived()) << "Nothing of it went out.";
}

// Only a request that was never put through can't have been carried out.
TEST_F(HttpTest, TellsWhetherARequestMayHaveReachedItsServer) {
    SilentPort closed;
    closed.stop();
    const auto refused = fetch({.url = closed.url("http")});
    EXPECT_NE(refused->error(), "");
    EXPECT_FALSE(refused->mayHaveArrived());

    EXPECT_TRUE(fetch({.url = address + "/missing"})->mayHaveArrived());
}

} // namespace
} // namespace brackwell
