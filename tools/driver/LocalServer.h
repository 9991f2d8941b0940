// A quillory-server in test mode, on a port of its own, running for as long as this object lives. Its controls are
// listed in server/README.md.
#pragma once

#include "driver/ChildProcess.h"
#include "platform/PlatformOptions.h"

namespace brackwell {

class LocalServer {
public:
    explicit LocalServer(std::string dataFolder);

    // Points an app's options at this server, and puts the salt into the settings file of its data folder.
    void admit(PlatformOptions& options) const;

    // Such as control("advanceClock", {{"seconds", 3600}}). Throws a DriverError when the server refuses.
    JSON control(const std::string& name, Dictionary members = {});
    // A control as the server reads it: one JSON object.
    JSON send(const std::string& controlLine);

    // A stopped server starts again with the same data, on the same port.
    void stop() { process.reset(); }
    void start();

    const std::string& dataFolder() const { return folder; }

private:
    std::string folder;
    int port = 0;
    std::optional<ChildProcess> process;
};

} // namespace brackwell
