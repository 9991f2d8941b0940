/*
 * Sends HTTP requests one at a time through a queue shared by all WWWWrapper objects. A request
 * that is first in the queue is sent from its constructor; a later one starts when the one before
 * it calls unqueue(), or when its own waitToFinish() finds it at the head. waitToFinish() then
 * checks every frame for an answer, a cancel or an expired time limit, and each retry gets a
 * longer limit. A request keeps its turn until unqueue() or the destructor removes it, so one that
 * is never awaited holds up those behind it.
 */
#include "common/net/WWWWrapper.h"

#include "common/random/Random.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

#include <fstream>
#include <limits>

namespace brackwell {

namespace {

constexpr int FIRST_ERROR_STATUS = 400;
// The limit of the last attempt. For example, a first limit of 10, 5 added each time and 3
// attempts would make it 20.
constexpr int LAST_TIMEOUT_SECONDS =
    WWWWrapper::FIRST_TIMEOUT_SECONDS + (WWWWrapper::MAX_ATTEMPTS - 1) * WWWWrapper::ADDED_TIMEOUT_SECONDS;

struct Transport {
    // In order of arrival, with the front one having the turn. The pointers are not owned, so a
    // request must stay at its address while it is queued.
    std::vector<WWWWrapper*> queue;
    WWWWrapper::Hooks hooks;
};

// Never destroyed, since a request may be held by another static.
Transport& transport() {
    static Transport& instance = *new Transport;
    return instance;
}

const WWWWrapper::Hooks& hooks() {
    return transport().hooks;
}

bool isHead(const WWWWrapper* request) {
    return !transport().queue.empty() && transport().queue.front() == request;
}

void leaveQueue(WWWWrapper* request) {
    // The destructor comes here again after unqueue(); nothing is erased then, and the banner is
    // left alone. While other requests remain, the banner may still be theirs.
    if (std::erase(transport().queue, request) > 0 && transport().queue.empty()) {
        hooks().hideConnectionIssues();
    }
}

HttpRequest withBody(std::string url, std::string body, WWWWrapper::Headers headers) {
    // The body alone decides the method: an empty one makes a GET.
    const auto method = body.empty() ? HttpRequest::Method::GET : HttpRequest::Method::POST;
    return {.method = method, .url = std::move(url), .headers = std::move(headers), .body = std::move(body)};
}

bool carriesPassword(const HttpRequest& message) {
    std::string sent = message.body;
    for (const auto& field : message.form) {
        // Quoting the field names makes a form field pw look like a JSON key, so one search for
        // "pw" in quotes covers both.
        sent += '"' + field.first + '"';
    }
    sent = Common::toLower(sent);
    return sent.find("password") != std::string::npos || sent.find("\"pw\"") != std::string::npos;
}

} // namespace

void WWWWrapper::setHooks(Hooks hooks) {
    transport().hooks = std::move(hooks);
}

WWWWrapper::WWWWrapper(std::string url, std::string body, Headers headers, bool showConnectionIssues)
    : WWWWrapper(withBody(std::move(url), std::move(body), std::move(headers)), false, showConnectionIssues) {}

WWWWrapper::WWWWrapper(std::string url, const Dictionary& data, Headers headers, bool showConnectionIssues)
    : WWWWrapper(std::move(url), JSON::createJsonString(data), std::move(headers), showConnectionIssues) {}

WWWWrapper::WWWWrapper(std::string url, Form form, Headers headers, bool showConnectionIssues)
    : WWWWrapper(HttpRequest{.method = HttpRequest::Method::FORM_POST,
                             .url = std::move(url),
                             .headers = std::move(headers),
                             .form = std::move(form.fields)},
                 false, showConnectionIssues) {}

WWWWrapper::WWWWrapper(HttpRequest outgoing, bool isImage, bool drivesBanner)
    : message(std::move(outgoing)), showConnectionIssues(drivesBanner), isTexture(isImage) {
    // Such a request never joins the queue, and waitToFinish() returns at once for it.
    if (message.url.empty()) {
        Log::error("url is empty. called from: {0}", Log::callStackOnOneLine());
        return;
    }
    if (isTexture) {
        // The random parameter gives repeated fetches of one picture different addresses, so a
        // cache keyed by address is unlikely to answer them.
        const char separator = message.url.find('?') == std::string::npos ? '?' : '&';
        message.url += fmt::format("{0}a={1}", separator, Common::random(0, std::numeric_limits<int>::max()));
    } else if (message.method != HttpRequest::Method::FORM_POST) {
        // try_emplace leaves a content type given by the caller as it is.
        message.headers.try_emplace("Content-Type", "application/json");
    }
    transport().queue.push_back(this);
    if (isHead(this)) {
        startTry();
    }
}

// This may be part of shutting down, so nothing is sent from here: the next request's own task sees its turn.
WWWWrapper::~WWWWrapper() {
    leaveQueue(this);
}

void WWWWrapper::startTry() {
    // Cleared even if nothing can be sent, so that waitToFinish() leaves its waiting loop, finds
    // no transfer and passes the turn on.
    isWaitingToStart = false;
    if (!hooks().shouldBeAbleToReachServer()) {
        didTimeout = true;
        return;
    }
    // Must come before the count goes up, since dispose() logs the number of the attempt that it
    // ends.
    dispose();
    ++attemptCount;
    if (showConnectionIssues) {
        hooks().showConnectionIssues(attemptCount, timeoutSeconds);
    }
    if (hooks().shouldLogDevStuff()) {
        Log::info("Attempt {0} of WWWW request: {1}", attemptCount, url());
    }
    transfer = Platform::http().send(message);
    timeoutTimer.reset();
}

// The task uses this object across frames, so the object must outlive it.
Task<> WWWWrapper::waitToFinish(ProgressCallback uploadProgressCallback, ProgressCallback downloadProgressCallback) {
    if (url().empty()) {
        co_return;
    }
    while (isWaitingToStart) {
        co_await nextFrame();
        // Leaving without unqueue() when the app stops keeps the next request from being sent
        // during shutdown.
        if (!hooks().isAppRunning() || checkForCancel()) {
            co_return;
        }
        // Another request's unqueue() may have started this one during the frame, so the flag is
        // read again. The head test covers a predecessor that was destroyed, which starts nobody.
        if (isWaitingToStart && isHead(this)) {
            startTry();
        }
    }
    while (transfer && !transfer->isDone()) {
        // Both checks have already taken the request out of the queue when they end it.
        if (checkForCancel() || !retryIfTimeIsUp()) {
            co_return;
        }
        // Both readings are taken before either callback runs, so a callback that drops the
        // transfer does not affect the second one.
        const float downloadProgress = transfer->downloadProgress();
        uploadProgressCallback(transfer->uploadProgress());
        downloadProgressCallback(downloadProgress);
        co_await nextFrame();
        if (!hooks().isAppRunning()) {
            co_return;
        }
    }
    // An answer is good even when a retry had to be left out before it came.
    if (transfer && transfer->error().empty()) {
        didTimeout = false;
    }
    logResponse();
    unqueue();
}

bool WWWWrapper::checkForCancel() {
    if (isCancelled) {
        if (hooks().shouldLogDevStuff()) {
            Log::info("Cancelled WWWW Requesst: {0}", url());
        }
        unqueue();
    }
    return isCancelled;
}

// False when the last time limit has run out, and the request has ended. A retry that is left out for want of a
// network uses up its limit too, while the earlier attempt stays open.
bool WWWWrapper::retryIfTimeIsUp() {
    if (!timeoutTimer.isExpired()) {
        return true;
    }
    if (timeoutSeconds >= LAST_TIMEOUT_SECONDS) {
        didTimeout = true;
        if (hooks().shouldLogDevStuff()) {
            Log::info("WWWW timed out after {0} attempts: {1}", MAX_ATTEMPTS, url());
        }
        unqueue();
        return false;
    }
    timeoutSeconds += ADDED_TIMEOUT_SECONDS;
    timeoutTimer = GameTimer(timeoutSeconds);
    startTry();
    return true;
}

void WWWWrapper::logResponse() const {
    if (hooks().shouldLogDevStuff() && !isTexture) {
        // A server may quote the request in its reply, above all in an error.
        Log::info("WWWW response for {0}: {1}", url(), carriesPassword(message) ? "(withheld)" : responseBytes());
    }
}

void WWWWrapper::unqueue() {
    // Read before leaving the queue, after which it would be false. A request that wasn't the head
    // must not start the next, because the head still has its turn.
    const bool wasHead = isHead(this);
    leaveQueue(this);
    // One cancelled while it waited is not started, since a request goes out as it is sent: it gives up its turn when
    // its own task hears of the cancelling.
    WWWWrapper* const next = transport().queue.empty() ? nullptr : transport().queue.front();
    if (wasHead && next && next->isWaitingToStart && !next->isCancelled) {
        next->startTry();
    }
}

void WWWWrapper::cancel() {
    Log::info("Cancelling WWWW Request: {0}", url());
    // Only sets the flag; the request leaves the queue when its task next calls checkForCancel().
    isCancelled = true;
}

void WWWWrapper::dispose() {
    if (transfer) {
        Log::info("Disposing WWWW attempt {0}: {1}", attemptCount, url());
        // Stays true once any attempt may have reached the server, and must be read before the
        // transfer is released.
        hasMaybeArrived = hasMaybeArrived || transfer->mayHaveArrived();
        transfer.reset();
    }
}

// A transport error comes before the status, so a 404 gives "HTTP status 404" only if the transfer
// itself worked. Empty text alone is no proof of success, since a request that was never sent has
// none either.
std::string WWWWrapper::errorText() const {
    if (!transfer) {
        return "";
    }
    const bool isRefused = transfer->error().empty() && transfer->status() >= FIRST_ERROR_STATUS;
    return isRefused ? fmt::format("HTTP status {0}", transfer->status()) : transfer->error();
}

// The view owns nothing, so use it before dispose() or a retry drops the transfer.
std::string_view WWWWrapper::responseBytes() const {
    return transfer ? transfer->body() : std::string_view();
}

std::optional<Bitmap> WWWWrapper::responseTexture() const {
    return hasResponseData() ? Bitmap::decode(responseBytes()) : std::nullopt;
}

void WWWWrapper::saveBytesToFile(const std::string& path) const {
    // Without a transfer the file is not touched. Otherwise the flush forces the bytes out before
    // the stream is tested, so a failed write is reported here instead of being lost when the
    // stream closes.
    if (!transfer) {
        Log::warning("No bytes in response to save as file to {0}", path);
    } else if (!(std::ofstream(path, std::ios::binary) << responseBytes() << std::flush)) {
        Log::error("WWWWrapper: could not write {0}", path);
    }
}

} // namespace brackwell
