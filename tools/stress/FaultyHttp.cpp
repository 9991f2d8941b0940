/*
 * Stands between the app and the real Http and spoils chosen replies. FaultyHttp::send reads the
 * command from a request, asks chooseFault what to do with it and wraps the transfer in a
 * FaultyTransfer, which then delays, withholds or alters what the app reads. It also remembers the
 * last silenced and the last spoiled request by their bodies, to recognise them when they are sent
 * again.
 */
#include "stress/FaultyHttp.h"

#include "common/json/JSON.h"
#include "common/net/WWWWrapper.h"
#include "harness/JsonDamage.h"
#include "platform/Platform.h"

#include <optional>

namespace brackwell {
namespace {

using Kind = ReplyFault::Kind;

// A long reply is damaged in more places, or most of its members would never be.
constexpr std::size_t BYTES_PER_DAMAGE = 250;

std::string spoil(std::string body, const ReplyFault& fault) {
    if (fault.kind == Kind::CUT_OFF && body.size() > 1) {
        // Keeps at least one byte and loses at least one: of 10 bytes, 1 to 9 are left.
        body.resize(1 + fault.seed % (body.size() - 1));
    } else if (fault.kind == Kind::DAMAGED) {
        // A reply of 1000 bytes is damaged in 1 to 6 places, each with a seed of its own.
        const auto places = static_cast<unsigned>(1 + fault.seed % (2 + body.size() / BYTES_PER_DAMAGE));
        for (unsigned place = 0; place < places; ++place) {
            body = damageJson(std::move(body), fault.seed + place);
        }
    }
    return body;
}

class FaultyTransfer : public HttpTransfer {
public:
    // Without a real transfer, the request was refused.
    FaultyTransfer(std::unique_ptr<HttpTransfer> real, ReplyFault fault)
        : real(std::move(real)), fault(fault), dueSeconds(Platform::clock().realSeconds() + fault.seconds) {}

    bool isDone() const override {
        // A refused request has no real transfer to wait for, so it is done as soon as its time
        // has passed.
        return fault.kind != Kind::SILENT && Platform::clock().realSeconds() > dueSeconds && (!real || real->isDone());
    }
    int status() const override { return hasArrived() ? real->status() : 0; }
    const std::string& error() const override { return !isDone() ? nothing : isBroken() ? breakage : real->error(); }
    const std::string& body() const override {
        // Spoiled once and kept, since callers hold a reference to the text and may ask
        // repeatedly.
        if (!spoiled && hasArrived()) {
            spoiled = spoil(real->body(), fault);
        }
        return spoiled ? *spoiled : nothing;
    }
    float uploadProgress() const override { return real ? real->uploadProgress() : 0; }
    float downloadProgress() const override { return hasArrived() ? 1 : 0; }
    // A dropped reply still passes on the real answer here, as its request did go out.
    bool mayHaveArrived() const override { return real && real->mayHaveArrived(); }

private:
    bool isBroken() const { return !real || fault.kind == Kind::DROPPED; }
    bool hasArrived() const { return isDone() && !isBroken(); }

    std::unique_ptr<HttpTransfer> real;
    ReplyFault fault;
    double dueSeconds;
    mutable std::optional<std::string> spoiled;
    std::string nothing;
    std::string breakage = "Connection reset by peer";
};

} // namespace

FaultyHttp& FaultyHttp::install() {
    return Platform::install<Http>(std::make_unique<FaultyHttp>(Platform::http()));
}

std::unique_ptr<HttpTransfer> FaultyHttp::send(const HttpRequest& request) {
    const std::string command = JSON(request.body, false).getValue("command", "");
    ReplyFault fault;
    // A silenced request stays silent when it is resent, without asking chooseFault again. The
    // first sending counts as 1, so with a MAX_ATTEMPTS of 3 two more are silenced and a fourth is
    // treated as new.
    if (request.body == silencedRequest && silencedAttempts < WWWWrapper::MAX_ATTEMPTS && !command.empty()) {
        fault.kind = Kind::SILENT;
        ++silencedAttempts;
    } else if (!command.empty()) {
        commands.insert(command);
        fault = chooseFault ? chooseFault(command) : ReplyFault();
        silencedRequest = fault.kind == Kind::SILENT ? request.body : "";
        silencedAttempts = 1;
        if (fault.kind != Kind::NONE) {
            spoiledRequest = request.body;
            wasSpoiledOneResent = false;
        } else if (request.body == spoiledRequest) {
            // The same body has now gone out without a fault, which the faults run takes as
            // settling the spoiled one.
            wasSpoiledOneResent = true;
        }
    }
    // A refused request isn't handed to the real Http at all, whereas with the other faults the
    // server may carry it out.
    return std::make_unique<FaultyTransfer>(fault.kind == Kind::REFUSED ? nullptr : real.send(request), fault);
}

} // namespace brackwell
