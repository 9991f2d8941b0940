// One request for a dialog: the name of its template, its arguments, and whom to tell when it has closed.
#pragma once

#include "common/json/Dictionary.h"
#include "engine/core/Callback.h"

namespace brackwell {

// Receives the arguments that the dialog was opened with, and the results that it wrote among them.
using DialogCallback = Callback<void(const Dictionary& args)>;

struct DialogInfo {
    std::string name;
    Dictionary parameters;
    DialogCallback callback;
    bool doStack = false;
    bool doPlayOpenSound = true;
    bool doPlayCloseSound = true;

    DialogInfo() = default;
    DialogInfo(std::string dialogName, Dictionary args, DialogCallback onClosed)
        : name(std::move(dialogName)), parameters(std::move(args)), callback(std::move(onClosed)),
          doStack(DictionaryExt::getValueWithDefault(parameters, "stack", false)),
          doPlayOpenSound(DictionaryExt::getValueWithDefault(parameters, "playDialogOpenSound", true)),
          doPlayCloseSound(DictionaryExt::getValueWithDefault(parameters, "playDialogCloseSound", true)) {}
};

} // namespace brackwell
