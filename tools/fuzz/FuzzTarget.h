// One thing that quillory-fuzz can attack. A target fails by crashing, by tripping a sanitizer, by logging an
// exception, or through require().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell {

class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    // Sound inputs, for the fuzzer to start from.
    virtual std::vector<std::string> seeds() = 0;
    virtual void run(const std::string& input) = 0;
    // Blind changes to JSON mostly give invalid text, so these inputs are mostly changed a value at a time.
    virtual bool takesJson() const { return false; }
};

// Stops the run, which keeps the input, unless the promise holds.
void require(bool isKept, std::string_view promise);

std::unique_ptr<FuzzTarget> makeJsonTarget();
std::unique_ptr<FuzzTarget> makeRichTextTarget();
std::unique_ptr<FuzzTarget> makeWordListTarget();
std::unique_ptr<FuzzTarget> makeSnapshotTarget();
std::unique_ptr<FuzzTarget> makeReplayTarget();
std::unique_ptr<FuzzTarget> makeServerTarget();

} // namespace brackwell
