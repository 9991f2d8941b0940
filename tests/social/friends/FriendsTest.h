// The fixture of the tests that need a friend: Ada, who exists on the server only.
#pragma once

#include "online/player/Friend.h"
#include "support/ShellTest.h"

namespace brackwell {

class FriendsTest : public ShellTest {
protected:
    // Her name would lose its tag in any label that took it for markup.
    static constexpr const char* ADA = "<b>Ada";

    void launchWithAda(Dictionary ownTraits = {}) {
        me = signUp("main", std::move(ownTraits));
        ada = makePlayer({{"name", ADA}, {"friendOf", me}});
        launch();
        settle();
    }

    void openAdasDetails() {
        choose("node:Friends Button");
        choose("node:Friend Row");
    }

    // Reads an alert, and closes it.
    void dismiss(const std::string& expected) {
        EXPECT_TRUE(shows(expected)) << expected;
        choose("text:OK");
    }

    std::string me;
    std::string ada;
};

} // namespace brackwell
