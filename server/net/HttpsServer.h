// Serves the API and the status document over HTTPS, on the loopback address only.
#pragma once

#include "net/Credentials.h"

#include <functional>
#include <memory>

namespace httplib {
class SSLServer;
}

namespace brackwell::server {

struct HttpReply {
    std::string body;
    int status = 200;
    double delaySeconds = 0;
};

class HttpsServer {
public:
    // Both are called from several threads.
    using ApiHandler = std::function<HttpReply(const std::string& body, const std::string& hash)>;
    using StatusHandler = std::function<std::string(const std::string& ownDomain)>;

    // Takes the port, or a free one for 0, and throws when it can't. Connections wait from then on until `serve`.
    HttpsServer(const Credentials& credentials, int wantedPort, ApiHandler onApi, StatusHandler onStatus);
    ~HttpsServer();

    int port() const { return boundPort; }
    void serve();

private:
    std::unique_ptr<httplib::SSLServer> server;
    int boundPort;
};

} // namespace brackwell::server
