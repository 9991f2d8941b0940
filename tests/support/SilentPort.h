// A port of this machine that takes connections, as the system accepts them on its behalf, and never answers on them.
#pragma once

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace brackwell {

class SilentPort {
public:
    SilentPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 4) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no port to listen on");
        }
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { stop(); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    // Connections that come after are refused.
    void stop() {
        if (listener >= 0) {
            close(std::exchange(listener, -1));
        }
    }
    int accept() const { return ::accept(listener, nullptr, nullptr); }
    std::string host() const { return fmt::format("127.0.0.1:{0}", port); }
    std::string url(std::string_view scheme) const { return fmt::format("{0}://{1}/", scheme, host()); }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

} // namespace brackwell
