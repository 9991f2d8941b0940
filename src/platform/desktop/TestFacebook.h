// What a desktop has in place of Facebook. A login is a test sheet and lasts for the run, and graph requests fail.
// In production it does not initialise.
#pragma once

#include "platform/FacebookService.h"

namespace brackwell {

class TestFacebook : public FacebookService {
public:
    static constexpr const char* ACCESS_TOKEN = "test-access-token";

    bool isInitialized() const override { return didInitialize; }
    void initialize(std::function<void()> onDone) override;
    void activateApp() override {}

    void logIn(const std::vector<std::string>& readPermissions, ResultHandler onResult) override;
    void logOut() override { loggedInUser.clear(); }
    std::string userId() const override { return loggedInUser; }

    void get(const std::string& graphPath, ResultHandler onResult) override;
    void post(const std::string& graphPath, const std::vector<FormField>& form, ResultHandler onResult) override;

private:
    bool didInitialize = false;
    std::string loggedInUser;
};

} // namespace brackwell
