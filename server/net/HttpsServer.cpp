/*
 * Connects two handlers to an HTTPS server: one for posted API calls, one for the status document.
 * The constructor sets the options and routes and binds the port; requests are answered only once
 * `serve` runs.
 */
#include "net/HttpsServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace brackwell::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr size_t MAX_BODY_BYTES = 2 << 20;
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

// The library's own options would let a second server share the port.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    // Lets the port be bound again while old connections from an earlier run still linger in the
    // system.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

HttpsServer::HttpsServer(const Credentials& credentials, int wantedPort, ApiHandler onApi, StatusHandler onStatus)
    : server(std::make_unique<httplib::SSLServer>(credentials.certificatePath.c_str(), credentials.keyPath.c_str())),
      boundPort(wantedPort) {
    if (!server->is_valid()) {
        throw std::runtime_error("Cannot use the certificate " + credentials.certificatePath);
    }
    server->set_socket_options(allowQuickRestart);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(MAX_BODY_BYTES);

    server->Post(R"(/api/(local|test1|prod)/1/code/api\.php)",
                 [onApi](const httplib::Request& request, httplib::Response& response) {
                     const HttpReply reply = onApi(request.body, request.get_param_value("hash"));
                     // The wait comes after the handler has returned, so locks that it took are
                     // free again and only this request is held up.
                     std::this_thread::sleep_for(std::chrono::duration<double>(reply.delaySeconds));
                     response.status = reply.status;
                     response.set_content(reply.body, JSON_TYPE);
                 });
    // Captures `this` rather than the port, because the final port is known only after the binding
    // below. The object can be neither copied nor moved, so the pointer stays good.
    server->Get(R"(/qy/apiStatus\.json)", [this, onStatus](const httplib::Request&, httplib::Response& response) {
        response.set_content(onStatus(fmt::format("{}:{}", LOOPBACK, boundPort)), JSON_TYPE);
    });

    if (wantedPort == 0) {
        boundPort = server->bind_to_any_port(LOOPBACK);
    }
    // Binding to any port reports failure as a negative number, binding to a given one as false.
    if (wantedPort == 0 ? boundPort < 0 : !server->bind_to_port(LOOPBACK, wantedPort)) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", LOOPBACK, wantedPort));
    }
}

// Defined here because the header only declares SSLServer, and deleting one needs the full type.
HttpsServer::~HttpsServer() = default;

void HttpsServer::serve() {
    // Blocks its thread for as long as the server listens.
    server->listen_after_bind();
}

} // namespace brackwell::server
