// The desktop's file chooser: a program of its own that prints the chosen path. It is started directly, with no shell,
// and the game goes on running beside it.
#pragma once

#include "platform/PictureChooser.h"
#include "platform/desktop/FileDescriptor.h"

namespace brackwell {

class DesktopPictureChooser : public PictureChooser {
public:
    // A program on the search path, and its arguments.
    using Command = std::vector<std::string>;

    // The first of the commands that can be started is used.
    explicit DesktopPictureChooser(std::vector<Command> candidates = usualCommands());
    // Closes a chooser that is still open.
    ~DesktopPictureChooser() override;

    void open() override;
    std::optional<PictureChoice> takeChoice() override;

private:
    static std::vector<Command> usualCommands();
    bool start(Command command);
    void readOutput();

    std::vector<Command> commands;
    int processId = 0;
    FileDescriptor output;
    std::string printed;
    bool didFailToStart = false;
};

} // namespace brackwell
