// HTTP through libcurl's multi interface, on the main thread. While the device has no network, every transfer still on
// its way fails.
#pragma once

#include "platform/Device.h"
#include "platform/Http.h"

#include <cstdint>
#include <memory>

namespace brackwell {

struct CurlPool;

class CurlHttp : public Http {
public:
    // The certificate in `extraCertificateFile`, if one is named, is trusted beside the system's own.
    CurlHttp(const Device& device, std::string extraCertificateFile);

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request) override;
    void poll() override;
    void moveAlong() override;
    bool isBusy() const override;
    void waitUntilIdle(double seconds) override;
    // Sleeps for `seconds`, moving transfers along whenever their sockets are ready, so that each step of a connection
    // needn't wait for a frame of its own. Ends as soon as one of them finishes, which is told at the next poll.
    void sleep(double seconds);

private:
    // Moves every transfer along as far as it can go now, and counts those that have ended.
    void perform();

    const Device& device;
    std::string extraCertificateFile;
    std::shared_ptr<CurlPool> pool;
    // How many polls there have been, for the requests that couldn't go since the library couldn't be loaded.
    std::shared_ptr<std::uint64_t> polls = std::make_shared<std::uint64_t>(0);
    // Transfers that have ended since the last poll, which tells of them, and those of them that a sleep has ended
    // early for.
    int ended = 0;
    int untold = 0;
};

} // namespace brackwell
