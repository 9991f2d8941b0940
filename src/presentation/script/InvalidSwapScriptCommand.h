// Explains why a swap slid back. It is what a tap on the "Invalid Swap" toast does.
#pragma once

#include "presentation/script/ScriptCommand.h"

namespace brackwell {

class InvalidSwapScriptCommand : public ScriptCommand {
public:
    void execute(const std::string& argument) override;
};

} // namespace brackwell
