// The two ways in which a command says no. Either one undoes all that the command did.
#pragma once

#include "common/json/Dictionary.h"

#include <stdexcept>

namespace brackwell::server {

// Something that a sound client does not send. It is answered with "error".
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fair request that cannot be granted. The player reads the reason, which travels as "failedReason".
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& reason, Dictionary details = {})
        : std::runtime_error(reason), response(std::move(details)) {
        response["failedReason"] = reason;
    }

    Dictionary response;
};

} // namespace brackwell::server
