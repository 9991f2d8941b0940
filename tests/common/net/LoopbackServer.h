// A real HTTPS server on this machine, with a certificate of its own for 127.0.0.1. "/echo" answers with the
// method, content type and body that it was sent, "/picture" with a PNG, and "/silent" never. A POST beneath
// "/api" is noted, and gets the next queued answer, or else "{}".
#pragma once

#include "platform/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace brackwell {

class LoopbackServer {
public:
    static constexpr int NEVER = 0;

    struct Answer {
        std::string body = "{}";
        // An HTTP status, or NEVER.
        int status = 200;
    };
    struct Request {
        std::string target;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const;
    std::string certificateFile() const;

    void enqueue(Answer answer);
    std::vector<Request> requests() const;

private:
    struct Running;

    TemporaryFolder folder;
    std::unique_ptr<Running> running;
};

} // namespace brackwell
