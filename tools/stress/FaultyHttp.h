// Stands between the app and the real HTTP client, and spoils replies on their way back. A reply is held up on the
// virtual clock, so the app runs on, and can be touched, while it waits.
#pragma once

#include "platform/Http.h"

#include <functional>
#include <set>

namespace brackwell {

struct ReplyFault {
    enum class Kind {
        NONE,
        SLOW,    // comes after `seconds`
        SILENT,  // carried out, and never answered
        REFUSED, // never reaches the server
        DROPPED, // carried out, and then the connection breaks
        CUT_OFF, // only the start of its text arrives
        DAMAGED, // well-formed, with wrong types and missing members
    };

    Kind kind = Kind::NONE;
    double seconds = 0;
    // Decides where the reply is cut or damaged.
    unsigned seed = 0;
};

class FaultyHttp : public Http {
public:
    // Takes the place of the installed client, until the platform is uninstalled.
    static FaultyHttp& install();

    explicit FaultyHttp(Http& real) : real(real) {}

    // Asked for each API request that is sent, except that a silent server stays so for all of its attempts.
    std::function<ReplyFault(const std::string& command)> chooseFault;
    // Every command that the app has sent.
    std::set<std::string> commands;
    // Whether the last request whose reply was spoiled has since been sent again, identical, and left alone: its answer
    // then settles what the spoiled one left unknown.
    bool wasSpoiledOneResent = false;

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request) override;
    void poll() override { real.poll(); }
    void moveAlong() override { real.moveAlong(); }
    bool isBusy() const override { return real.isBusy(); }
    void waitUntilIdle(double seconds) override { real.waitUntilIdle(seconds); }

private:
    Http& real;
    std::string silencedRequest;
    std::string spoiledRequest;
    int silencedAttempts = 0;
};

} // namespace brackwell
