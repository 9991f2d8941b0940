// Runs the harness's frames in its place, for a tool that draws them or times them. Install one with
// Platform::install before the harness is made.
#pragma once

namespace brackwell {

class Engine;

class FrameRunner {
public:
    virtual ~FrameRunner() = default;

    // Must step the engine once.
    virtual void runFrame(Engine& engine) = 0;
};

} // namespace brackwell
