// The script commands that lead somewhere: to a web page or to one of the top bar's dialogs. Each does nothing when
// the moment is wrong for it.
#pragma once

#include "presentation/script/ScriptCommand.h"

namespace brackwell {

// The argument is the key of one of the server's links.
class OpenUrlScriptCommand : public ScriptCommand {
public:
    void execute(const std::string& argument) override;
};

class InboxScriptCommand : public ScriptCommand {
public:
    void execute(const std::string& argument) override;
};

class FriendsScriptCommand : public ScriptCommand {
public:
    void execute(const std::string& argument) override;
};

} // namespace brackwell
