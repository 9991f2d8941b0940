// One HTTP request in the app's single first-in first-out queue, of which only the head is on the network. A
// request joins the queue when it is made, and is tried three times, with time limits of 5, 10 and 15 seconds.
//
//     WWWWrapper www(url, body);
//     co_await www.waitToFinish();
//     if (!www.didTimeout && !www.isCancelled && www.errorText().empty()) { use(www.responseJSON()); }
#pragma once

#include "common/json/JSON.h"
#include "common/time/GameTimer.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "platform/Bitmap.h"
#include "platform/Http.h"

namespace brackwell {

class WWWWrapper : public Tracked {
public:
    static constexpr int FIRST_TIMEOUT_SECONDS = 5;
    static constexpr int ADDED_TIMEOUT_SECONDS = 5;
    static constexpr int MAX_ATTEMPTS = 3;

    using Headers = std::map<std::string, std::string>;
    using ProgressCallback = Callback<void(float progress)>;
    struct Form {
        std::vector<std::pair<std::string, std::string>> fields;
    };

    // What the queue needs from the layers above it, handed down at start-up.
    struct Hooks {
        std::function<bool()> shouldBeAbleToReachServer = [] { return true; };
        std::function<bool()> shouldLogDevStuff = [] { return false; };
        std::function<bool()> isAppRunning = [] { return true; };
        std::function<void(int attempt, int timeoutSeconds)> showConnectionIssues = [](int, int) {};
        std::function<void()> hideConnectionIssues = [] {};
    };
    static void setHooks(Hooks hooks);

    // A POST, or a GET when the body is empty.
    explicit WWWWrapper(std::string url, std::string body = {}, Headers headers = {},
                        bool showConnectionIssues = false);
    WWWWrapper(std::string url, const Dictionary& data, Headers headers = {}, bool showConnectionIssues = false);
    WWWWrapper(std::string url, Form form, Headers headers = {}, bool showConnectionIssues = false);
    // An image download, which bypasses caches. Only a true bool selects it: a string literal would convert to one.
    template <std::same_as<bool> Flag>
    WWWWrapper(std::string url, Flag isTexture) : WWWWrapper(HttpRequest{.url = std::move(url)}, isTexture, false) {}
    // A request that is destroyed early gives up its place in the queue.
    ~WWWWrapper() override;

    // Drives the request until it has ended; every creator must await this. Progress runs from 0 to 1.
    Task<> waitToFinish(ProgressCallback uploadProgressCallback = {}, ProgressCallback downloadProgressCallback = {});
    void cancel();
    // Releases the current attempt, and the results with it.
    void dispose();

    const std::string& url() const { return message.url; }
    int attempts() const { return attemptCount; }
    // Whether some attempt may have reached the server: some of one was written, whether it is still on its way, was
    // let go or ended.
    bool mayHaveArrived() const { return hasMaybeArrived || (transfer && transfer->mayHaveArrived()); }
    // The current attempt; null before the first and after dispose().
    const HttpTransfer* request() const { return transfer.get(); }
    // Why the transfer failed, or the server's error status; empty when there was neither.
    std::string errorText() const;
    bool hasResponseData() const { return !responseBytes().empty(); }
    std::string_view responseBytes() const;
    std::string responseText() const { return std::string(responseBytes()); }
    JSON responseJSON() const { return JSON(responseBytes(), false); }
    std::optional<Bitmap> responseTexture() const;
    void saveBytesToFile(const std::string& path) const;

    // Every attempt ran out of time, or one was due while the server was known to be unreachable.
    bool didTimeout = false;
    bool isCancelled = false;

private:
    WWWWrapper(HttpRequest outgoing, bool isImage, bool drivesBanner);

    void startTry();
    bool checkForCancel();
    bool retryIfTimeIsUp();
    void logResponse() const;
    void unqueue();

    HttpRequest message;
    std::unique_ptr<HttpTransfer> transfer;
    int timeoutSeconds = FIRST_TIMEOUT_SECONDS;
    int attemptCount = 0;
    // Of the attempts that have been let go.
    bool hasMaybeArrived = false;
    GameTimer timeoutTimer{FIRST_TIMEOUT_SECONDS};
    bool showConnectionIssues;
    bool isTexture;
    bool isWaitingToStart = true;
};

} // namespace brackwell
