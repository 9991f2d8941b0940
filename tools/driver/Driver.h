// The whole real app in this process, on the harness, obeying the commands that are defined under commands/. The app
// keeps its state in statics, so a process has only one Driver in its life.
#pragma once

#include "driver/DriverOperations.h"
#include "harness/Harness.h"

namespace brackwell {

class LocalServer;

class Driver : public DriverOperations {
public:
    // Starts the app and runs its first frame. `server` is the one that the "server" command controls.
    explicit Driver(const PlatformOptions& options, LocalServer* server = nullptr);

    std::string answer(const Words& command) override;

    // The screen position of a target.
    static Vec2 locate(const std::string& target);

    static std::string describeCommands();
    static std::string failureLine(const std::string& error);

    Harness harness;
    LocalServer* const server;
};

} // namespace brackwell
