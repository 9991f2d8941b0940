// A real HTTPS server on this machine, with a certificate of its own for 127.0.0.1. "/echo" answers with the
// method, content type and body that it was sent, "/picture" with a PNG, and "/silent" never.
#pragma once

#include "platform/TemporaryFolder.h"

#include <memory>
#include <string>

namespace brackwell {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const;
    std::string certificateFile() const;

private:
    struct Running;

    TemporaryFolder folder;
    std::unique_ptr<Running> running;
};

} // namespace brackwell
