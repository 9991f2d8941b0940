// Another of the project's programs, spoken to in lines over its standard input and output. It is told to end, by the
// end of its input, when this object goes.
#pragma once

#include "driver/DriverOperations.h"

namespace brackwell {

class ChildProcess {
public:
    // The program is one that lies beside this one.
    ChildProcess(std::string program, Words arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Both throw a DriverError when the program has gone or hangs.
    std::string readLine();
    std::string ask(const std::string& line);

    // Ends its input and waits for its exit status, which is -1 when a signal ended it.
    int finish();
    // For a program that does not watch its input: sends SIGTERM, then finishes.
    int terminate();
    void kill();
    bool isRunning() const { return id > 0; }

private:
    std::string name;
    int id = 0;
    int channel = -1;
    int exitStatus = -1;
    std::string unread;
};

} // namespace brackwell
