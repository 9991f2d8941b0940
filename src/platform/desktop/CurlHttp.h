// HTTP through libcurl's multi interface, on the main thread. While the device has no network, every transfer fails.
#pragma once

#include "platform/Device.h"
#include "platform/Http.h"

namespace brackwell {

struct CurlPool;

class CurlHttp : public Http {
public:
    // The certificate in `extraCertificateFile`, if one is named, is trusted beside the system's own.
    CurlHttp(const Device& device, std::string extraCertificateFile);

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request) override;
    void poll() override;
    bool isBusy() const override;
    void waitUntilIdle(double seconds) override;

private:
    const Device& device;
    std::string extraCertificateFile;
    std::shared_ptr<CurlPool> pool;
};

} // namespace brackwell
