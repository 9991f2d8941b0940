#include "support/EngineTest.h"

namespace brackwell {
namespace {

using EveryTemplateTest = EngineTest;

// The fixture fails on any error that building logs: an unknown field, node, handler, sprite or sound.
TEST_F(EveryTemplateTest, BuildsWithoutAnError) {
    const std::vector<std::string> names = Templates::names();
    ASSERT_THAT(names, testing::Contains("Main"));
    for (const std::string& name : names) {
        EXPECT_NE(Templates::build(name), nullptr) << name;
    }
}

} // namespace
} // namespace brackwell
