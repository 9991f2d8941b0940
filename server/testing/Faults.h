// Replies that a test has asked to have spoiled, so that it can see how the client copes.
#pragma once

#include "core/Arguments.h"
#include "net/HttpsServer.h"

namespace brackwell::server {

class Faults {
public:
    // Takes the members of the control "fault".
    void arm(const Arguments& order);

    // Answers a request, in full or in the way that is armed for its command.
    HttpReply answer(const JSON& request, const std::function<std::string()>& carryOut);

private:
    enum class Kind { ERROR, REFUSAL, HTTP_500, EMPTY, GARBLED, SLOW, LOST };

    struct Fault {
        Kind kind;
        // Negative for ever.
        int timesLeft;
        double seconds;
    };

    std::map<std::string, Fault> byCommand;
};

} // namespace brackwell::server
