/*
 * Runs the installed server binary as a separate process and talks to it over HTTPS, to check what
 * holds only for the whole program: its files, restart and exit. start() must come first, because
 * it learns the port; the test then copies the certificate and reads the salt, which connect() and
 * post() need.
 */
#include "common/encoding/Digests.h"
#include "core/Context.h"
#include "platform/TemporaryFolder.h"
#include "storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/file.h>

#include <filesystem>

namespace brackwell::server {
namespace {

namespace fs = std::filesystem;

// The real program, started as ./run starts it: it lives while this test holds a lock.
class ServerProgram : public testing::Test {
protected:
    ~ServerProgram() override { stop(); }

    std::string commandLine(const std::string& options) const {
        return fmt::format("'{}/bin/quillory-server' --data '{}' {} </dev/null", Files::installFolder(), data, options);
    }

    // The lock is taken first, so the program finds it held. O_CLOEXEC keeps the descriptor from
    // the child: an inherited copy would keep the flock alive after stop() closes ours. The port
    // is 0 at first and then the one the program printed, so a restart asks for the same port.
    void start() {
        lock = open(folder.file("lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
        flock(lock, LOCK_SH);
        output =
            popen(commandLine(fmt::format("--port {} --while-locked '{}'", port, folder.file("lock"))).c_str(), "r");
        ASSERT_EQ(fscanf(output, R"({"port":%d})", &port), 1);
    }

    // Closes the lock before pclose, which waits for the program to end and would otherwise wait
    // for ever. The exchange makes a second call, such as the destructor's, do nothing.
    void stop() {
        if (output) {
            close(lock);
            EXPECT_EQ(pclose(std::exchange(output, nullptr)), 0);
        }
    }

    JSON post(const Dictionary& request) {
        const std::string body = JSON::createJsonString(merged(request, {{"game", "qyb"}}));
        const std::string path = "/api/local/1/code/api.php?hash=" + Common::md5(body + salt);
        const httplib::Result result = connect()->Post(path, body, "application/json");
        return JSON(result ? result->body : "").getJSON("response");
    }

    std::unique_ptr<httplib::SSLClient> connect() const {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
        client->set_ca_cert_path(folder.file("trusted.pem"));
        return client;
    }

    // Declared before data, which is built from it; members are initialised in this order.
    TemporaryFolder folder;
    const std::string data = folder.file("data");
    std::string salt;
    int port = 0;
    int lock = -1;
    FILE* output = nullptr;
};

TEST_F(ServerProgram, KeepsItsSecretsPrivateAndItsPlayersOverARestart) {
    ASSERT_EQ(std::system(commandLine("--grant-tester next").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(start());
    // The copy is taken once, so the restarted program must still show the same certificate.
    fs::copy(data + "/certificate.pem", folder.file("trusted.pem"));
    salt = Files::read(data + "/salt");
    EXPECT_EQ(salt.size(), 46u);
    for (const fs::directory_entry& file : fs::directory_iterator(data)) {
        EXPECT_EQ(file.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << file.path();
    }

    const JSON tester = post({{"command", "createPlayer"}, {"callId", "1"}});
    EXPECT_EQ(tester.getValue("badges", ""), "1");
    EXPECT_EQ(post({{"command", "createPlayer"}, {"callId", "2"}}).getValue("badges", "none"), "none");
    const httplib::Result status = connect()->Get("/qy/apiStatus.json?a=1");
    ASSERT_TRUE(status);
    EXPECT_EQ(JSON(status->body).getValue("apiDomain", ""), fmt::format("127.0.0.1:{}", port));

    stop();
    EXPECT_FALSE(fs::exists(data + "/port"));
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string playerId = tester.getValue("playerId", "?");
    EXPECT_EQ(post({{"command", "startup"}, {"playerId", playerId}}).getValue("player.playerId", ""), playerId);
}

TEST_F(ServerProgram, InTestModeEndsWithItsInput) {
    // Standard input is /dev/null, so the program meets the end of its input at once.
    EXPECT_EQ(std::system(commandLine("--test").c_str()), 0);
}

} // namespace
} // namespace brackwell::server
