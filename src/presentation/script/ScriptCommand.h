// An action that data can name, such as what a tap on a toast does. ScriptCommandManager keeps one of each.
#pragma once

#include <string>

namespace brackwell {

class ScriptCommand {
public:
    virtual ~ScriptCommand() = default;

    virtual void execute([[maybe_unused]] const std::string& argument) {}
};

} // namespace brackwell
