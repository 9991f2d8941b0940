#include "shell/App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace brackwell {
namespace {

std::ptrdiff_t threadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

// A program that fails at once, as one without a display does, must not end while the templates are still being read
// beside it: the statics that the reading uses go with the program's end.
TEST(ProgramTest, ReturnsOnlyOnceTheTemplatesReadBesideItAreIn) {
    const std::ptrdiff_t before = threadCount();
    std::string program = "quillory";
    char* arguments[] = {program.data()};
    EXPECT_EQ(App::runProgram(1, arguments, "", [](const PlatformOptions&) { return 1; }), 1);
    EXPECT_EQ(threadCount(), before);
}

} // namespace
} // namespace brackwell
