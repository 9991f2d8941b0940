#include "platform/desktop/CurlHttp.h"

#include "platform/desktop/CurlTransfer.h"
#include "platform/desktop/SystemClock.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <utility>

namespace brackwell {
namespace {

// A request that can't go, as the library couldn't be loaded. It ends at the next poll, as a failed connection would.
class UnsentTransfer : public HttpTransfer {
public:
    UnsentTransfer(std::shared_ptr<const std::uint64_t> polls, std::string failure)
        : polls(std::move(polls)), sentAt(*this->polls), failure(std::move(failure)) {}

    bool isDone() const override { return *polls > sentAt; }
    bool mayHaveArrived() const override { return false; }
    int status() const override { return 0; }
    const std::string& error() const override { return isDone() ? failure : NONE; }
    const std::string& body() const override { return NONE; }
    float uploadProgress() const override { return 0; }
    float downloadProgress() const override { return 0; }

private:
    static inline const std::string NONE;
    std::shared_ptr<const std::uint64_t> polls;
    std::uint64_t sentAt;
    std::string failure;
};

} // namespace

CurlHttp::CurlHttp(const Device& device, std::string extraCertificateFile)
    : device(device), extraCertificateFile(std::move(extraCertificateFile)) {}

std::unique_ptr<HttpTransfer> CurlHttp::send(const HttpRequest& request) {
    if (!pool) {
        try {
            curl().globalInit(CURL_GLOBAL_DEFAULT);
        } catch (const std::exception& failure) {
            return std::make_unique<UnsentTransfer>(polls, failure.what());
        }
        pool = std::make_shared<CurlPool>();
    }
    auto transfer = std::make_unique<CurlTransfer>(pool, request, extraCertificateFile);
    // Under way at once, so that the server works on it while the frame that sent it is drawn, not after. Without a
    // network it goes nowhere, and fails at the next poll.
    if (device.isNetworkReachable()) {
        perform();
    }
    return transfer;
}

void CurlHttp::perform() {
    int running = 0;
    curl().multiPerform(pool->multi.get(), &running);
    ended = static_cast<int>(pool->running.size()) - running;
}

void CurlHttp::poll() {
    ++*polls;
    // What has finished is told now.
    untold = 0;
    ended = 0;
    if (!isBusy()) {
        return;
    }
    const bool isReachable = device.isNetworkReachable();
    if (isReachable) {
        perform();
    }
    // A reply that was all in before the network went is told as it came: the server has done what it asked.
    int remaining = 0;
    while (const CURLMsg* message = curl().multiInfoRead(pool->multi.get(), &remaining)) {
        if (message->msg == CURLMSG_DONE) {
            pool->running.at(message->easy_handle)->finish(message->data.result);
        }
    }
    while (isBusy() && !isReachable) {
        pool->running.begin()->second->cutOff();
    }
    ended = 0;
}

void CurlHttp::moveAlong() {
    if (isBusy() && device.isNetworkReachable()) {
        perform();
    }
}

bool CurlHttp::isBusy() const {
    return pool && !pool->running.empty();
}

void CurlHttp::sleep(double seconds) {
    const SystemClock stopwatch;
    for (double left = seconds; left > 0; left = seconds - stopwatch.realSeconds()) {
        if (!isBusy() || !device.isNetworkReachable()) {
            std::this_thread::sleep_for(std::chrono::duration<double>(left));
            return;
        }
        // One that ended in the frame, or in the last round, wakes the loop at once.
        if (std::exchange(untold, ended) < ended) {
            return;
        }
        curl().multiPoll(pool->multi.get(), nullptr, 0, static_cast<int>(std::ceil(left * 1000)), nullptr);
        perform();
    }
}

void CurlHttp::waitUntilIdle(double seconds) {
    constexpr int NAP_MILLISECONDS = 10;
    const SystemClock stopwatch;
    for (poll(); isBusy() && stopwatch.realSeconds() < seconds; poll()) {
        curl().multiPoll(pool->multi.get(), nullptr, 0, NAP_MILLISECONDS, nullptr);
    }
}

} // namespace brackwell
