// The device's way to Facebook: logging in, and the two graph requests that the game makes.
#pragma once

#include "platform/Bitmap.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brackwell {

class FacebookService {
public:
    struct Result {
        std::string error;
        bool isCancelled = false;
        // The answer as it came. A login's holds the access token.
        std::string raw;
        Bitmap picture;
    };
    using ResultHandler = std::function<void(const std::optional<Result>& result)>;

    struct FormField {
        std::string name;
        std::string content;
        // Empty unless the content is a file.
        std::string fileName;
    };

    virtual ~FacebookService() = default;

    virtual bool isInitialized() const = 0;
    // `onDone` runs whether it worked or not.
    virtual void initialize(std::function<void()> onDone) = 0;
    virtual void activateApp() = 0;

    virtual void logIn(const std::vector<std::string>& readPermissions, ResultHandler onResult) = 0;
    virtual void logOut() = 0;
    // That of the current access token; empty while nobody is logged in.
    virtual std::string userId() const = 0;
    bool isLoggedIn() const { return !userId().empty(); }

    virtual void get(const std::string& graphPath, ResultHandler onResult) = 0;
    virtual void post(const std::string& graphPath, const std::vector<FormField>& form, ResultHandler onResult) = 0;
};

} // namespace brackwell
