// The HTTP client. Transfers run in the background and make progress when the engine polls, once a frame, and in a
// window also while the frame loop waits; they are told done only by a poll. Only http and https addresses are fetched,
// and certificates and host names are always checked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brackwell {

struct HttpRequest {
    enum class Method { GET, POST, FORM_POST };

    Method method = Method::GET;
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;                                      // for POST
    std::vector<std::pair<std::string, std::string>> form; // for FORM_POST
};

// One request on its way. It has no time limit of its own: destroying it abandons the transfer.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool isDone() const = 0;
    // 0 until a response has arrived.
    virtual int status() const = 0;
    // Why there was no complete response; empty when there was one, whatever its status.
    virtual const std::string& error() const = 0;
    virtual const std::string& body() const = 0;

    // From 0 to 1.
    virtual float uploadProgress() const = 0;
    virtual float downloadProgress() const = 0;

    // Whether the request may have reached its server: false while none of it has gone out, and after it has ended so
    // (no such host, no connection, a handshake that failed, a proxy that opened no way to it), so that what it asks
    // can't have been done.
    virtual bool mayHaveArrived() const { return true; }
};

class Http {
public:
    virtual ~Http() = default;

    // Never null, and never done before the next poll.
    virtual std::unique_ptr<HttpTransfer> send(const HttpRequest& request) = 0;

    virtual void poll() = 0;
    // Gives the transfers on their way a chance to go on, in the middle of a long frame: what arrives is read, and
    // what is due is sent, but nothing is told finished before the next poll.
    virtual void moveAlong() {}

    // Whether a transfer is on its way.
    virtual bool isBusy() const = 0;

    // Polls until no transfer is on its way, or `seconds` of true time have passed. For runs on a virtual clock.
    virtual void waitUntilIdle(double seconds) = 0;
};

} // namespace brackwell
