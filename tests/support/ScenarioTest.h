// The fixture for tests that play the whole app: see Scenario.h and DriverOperations.h for what it can do. A warning or
// an error that was not allowed fails the test, so a missing sound, sprite or template does.
#pragma once

#include "driver/Scenario.h"

#include <gmock/gmock.h>

namespace brackwell {

class ScenarioTest : public testing::Test, public Scenario {
protected:
    void TearDown() override {
        EXPECT_THAT(unexpectedWarnings(), testing::IsEmpty()) << "These were logged, and not allowed.";
    }

    // Checks that a warning or an error with this text has been logged, and allows it.
    void expectWarning(const std::string& text) {
        EXPECT_THAT(log(), testing::Contains(testing::HasSubstr(text)));
        allowWarning(text);
    }
};

} // namespace brackwell
