// The app in a quillory-drive process of its own: a second player, or one that is to be killed and started again.
#pragma once

#include "driver/ChildProcess.h"
#include "platform/PlatformOptions.h"

namespace brackwell {

class DriverProcess : public DriverOperations {
public:
    // Returns once the app has started.
    explicit DriverProcess(const PlatformOptions& options);

    std::string answer(const Words& command) override;

    // As a player would close the app. Gives the exit status.
    int quit() { return process.finish(); }
    // With no chance to save anything.
    void kill() { process.kill(); }
    bool isRunning() const { return process.isRunning(); }

private:
    ChildProcess process;
};

} // namespace brackwell
