// The main of every test program. The app keeps its state in statics, so each test needs a process of its own: ctest
// starts one for each, and when the program is run by hand with several tests it starts itself again for each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool passesAlone(const std::string& test, std::vector<std::string> words) {
    words.push_back("--gtest_filter=" + test);
    words.emplace_back("--gtest_brief=1");
    words.emplace_back("--gtest_repeat=1");
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    std::printf("[ RUN      ] %s\n", test.c_str());
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// Steps in once GoogleTest has applied its filter, and before it has run anything.
class ProcessPerTest : public testing::EmptyTestEventListener {
public:
    explicit ProcessPerTest(std::vector<std::string> commandLine) : commandLine(std::move(commandLine)) {}

    void OnTestProgramStart(const testing::UnitTest& program) override {
        if (program.test_to_run_count() <= 1) {
            return;
        }
        std::string failures;
        for (int suiteIndex = 0; suiteIndex < program.total_test_suite_count(); ++suiteIndex) {
            const testing::TestSuite& suite = *program.GetTestSuite(suiteIndex);
            for (int index = 0; index < suite.total_test_count(); ++index) {
                const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(index)->name();
                if (suite.GetTestInfo(index)->should_run() && !passesAlone(name, commandLine)) {
                    failures += "[  FAILED  ] " + name + "\n";
                }
            }
        }
        std::printf("\n%d tests ran, each in its own process.\n%s", program.test_to_run_count(),
                    failures.empty() ? "[  PASSED  ] All of them.\n" : failures.c_str());
        std::fflush(stdout);
        _exit(failures.empty() ? 0 : 1);
    }

private:
    std::vector<std::string> commandLine;
};

} // namespace

int main(int argc, char** argv) {
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest({argv, argv + argc}));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
