// The fixture for the API client and the player's data without the rest of the app: a production client, and an HTTPS
// server on this machine that answers as the test tells it to.
#pragma once

#include "common/net/LoopbackServer.h"
#include "common/net/WWWWrapper.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/player/BadgeType.h"
#include "online/player/PlayerData.h"
#include "platform/Configuration.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace brackwell {

// A base of its own, since the platform must know the server's certificate from its start.
struct WithLoopbackServer {
    LoopbackServer server;
};

class OnlineTest : protected WithLoopbackServer, public EngineTest {
protected:
    static constexpr const char* SALT = "pepper";

    OnlineTest() : EngineTest({.extraCertificateFile = server.certificateFile()}) {
        auto& configuration = Platform::service<Configuration>();
        configuration.environment = GameEnv::ENV_PROD;
        configuration.server = server.url("").substr(std::string_view("https://").size());
        configuration.setSetting(Configuration::REQUEST_SALT, SALT);
        WWWWrapper::setHooks({.shouldBeAbleToReachServer = GameEnv::shouldBeAbleToReachServer,
                              .shouldLogDevStuff = GameEnv::shouldLogDevStuff});
        PlayerData::init();
        BadgeType::init();
        instantiate(R"(<Canvas><APIManager/><Sound/><Use template="Dialog Layer"/><Use template="Toast"/></Canvas>)");
    }

    // Through the pauses before a resend, too.
    void finishCalls() {
        EXPECT_TRUE(stepUntil([] { return !APIManager::isAwaitingAnyReply(); }));
    }

    // The next request fails, and so do the resends that follow it.
    void failLasting() {
        for (int attempt = 0; attempt <= APIManager::MAX_RESENDS; ++attempt) {
            server.enqueue({.status = 500});
        }
    }

    // The members of the next reply's "response".
    void respondWith(const std::string& members) { server.enqueue({R"({"response":{)" + members + "}}"}); }

    JSON lastRequest() const { return JSON(server.requests().back().body); }

    std::vector<std::string> sentCommands() const {
        std::vector<std::string> commands;
        for (const LoopbackServer::Request& request : server.requests()) {
            commands.push_back(JSON(request.body).getValue("command", ""));
        }
        return commands;
    }
};

} // namespace brackwell
