// quillory-fuzz --target=NAME CORPUS_FOLDER [libFuzzer's options]
#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"
#include "harness/JsonDamage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

using namespace brackwell;

namespace {

// Holds functions and not targets, so only the chosen one is ever built. That matters because the
// snapshot and replay targets launch the app in their constructors.
const std::map<std::string_view, std::unique_ptr<FuzzTarget> (*)()> TARGETS{
    {"json", makeJsonTarget},         {"rich-text", makeRichTextTarget}, {"word-list", makeWordListTarget},
    {"snapshot", makeSnapshotTarget}, {"replay", makeReplayTarget},      {"server", makeServerTarget},
};
constexpr std::string_view TARGET_OPTION = "--target=";
// One seed in eight leaves a JSON input to libFuzzer's own changes to bytes, so that malformed
// text is still tried: seed 16 does, as 16 % 8 is 0, and seed 17 doesn't.
constexpr unsigned BLIND_CHANGE_ODDS = 8;

std::unique_ptr<FuzzTarget> target;

[[noreturn]] void exitWithUsage() {
    fmt::print(stderr, "Usage: quillory-fuzz --target=NAME CORPUS_FOLDER [-max_total_time=300 ...]\nTargets:");
    for (const auto& [name, make] : TARGETS) {
        fmt::print(stderr, " {0}", name);
    }
    fmt::print(stderr, "\n");
    std::exit(2);
}

// Needs target to be set. The names are the same on each run, so seeds are written over and don't
// multiply.
void plantSeeds(const std::filesystem::path& corpus) {
    if (std::filesystem::is_regular_file(corpus)) {
        return; // one kept input is being run again
    }
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const std::string& seed : target->seeds()) {
        std::ofstream(corpus / fmt::format("seed-{0}", number++), std::ios::binary) << seed;
    }
}

} // namespace

// Aborts and doesn't throw, because a catch in the code being run could swallow an exception,
// while libFuzzer takes an abort for a crash and keeps the input. abort() need not flush stdout,
// hence the line before it.
void brackwell::require(bool isKept, std::string_view promise) {
    if (!isKept) {
        fmt::print(stdout, "Broken: {0}\n", promise);
        std::fflush(stdout);
        std::abort();
    }
}

// NOLINTBEGIN(readability-identifier-naming): these names are libFuzzer's.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    // The count includes the program's name, so both the target and the folder must be there. With
    // the target alone it is 2, the option stays empty and the usage is shown.
    const std::string_view option = *count > 2 ? (*arguments)[1] : "";
    const auto found =
        option.starts_with(TARGET_OPTION) ? TARGETS.find(option.substr(TARGET_OPTION.size())) : TARGETS.end();
    if (found == TARGETS.end()) {
        exitWithUsage();
    }
    Log::setConsoleVerbose(false);
    // Added before the target is made, so an exception logged during its launch or while it makes
    // its seeds also stops the run.
    Log::addHook([](LogType type, const std::string& line) { require(type != LogType::EXCEPTION, line); });
    target = found->second();
    plantSeeds((*arguments)[2]);
    // Ahead of the statics that the target has brought to life.
    std::atexit([] { target.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run({data, data + size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (target->takesJson() && seed % BLIND_CHANGE_ODDS != 0) {
        // The buffer has room for maxSize bytes. A longer result is dropped before anything is
        // copied, and libFuzzer changes the untouched input instead.
        if (const std::string damaged = damageJson({data, data + size}, seed); damaged.size() <= maxSize) {
            return static_cast<size_t>(std::ranges::copy(damaged, data).out - data);
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
// NOLINTEND(readability-identifier-naming)
