/*
 * Finds the password by its quoted key in raw text, and by parsing where the text allows it. When
 * the password cannot be singled out, more is withheld rather than less.
 */
#include "online/api/Passwords.h"

#include "common/json/JSON.h"

namespace brackwell::Passwords {

namespace {

constexpr std::string_view KEY = "pw";
constexpr std::string_view QUOTED_KEY = "\"pw\"";

} // namespace

bool occursIn(std::string_view requestText) {
    return requestText.find(QUOTED_KEY) != std::string_view::npos;
}

std::string requestForLog(std::string_view requestText) {
    if (!occursIn(requestText)) {
        return std::string(requestText);
    }
    // The false keeps the parser from logging an error, which would quote the text with its
    // password.
    const JSON request(requestText, false);
    // For example, {"id":7,"pw":"ab is cut to {"id":7,(withheld).
    if (!request) {
        // In a damaged text there is no telling where the password ends.
        return std::string(requestText.substr(0, requestText.find(QUOTED_KEY))).append(WITHHELD);
    }
    if (Value* password = request.getDict()->find(KEY)) {
        *password = WITHHELD;
    }
    return request.ToString();
}

std::string errorForLog(const std::string& serverError, const JSON& request) {
    const std::string password = request.getValue(KEY, "");
    // An empty password would be found in every error and so withhold them all. The server may
    // quote the password plainly or as it stands in JSON, so both forms are looked for.
    const bool isQuoted = !password.empty() && (serverError.find(password) != std::string::npos ||
                                                serverError.find(JSON::sanitizeString(password)) != std::string::npos);
    return isQuoted ? std::string(WITHHELD) : serverError;
}

} // namespace brackwell::Passwords
