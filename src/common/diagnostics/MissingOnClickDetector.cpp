/*
 * Walks the buttons of the live scene and then of every named template, and logs each click
 * binding that could not be carried out. A binding has to pass two checks in turn: its target must
 * have a schema, and that schema must list the handler. The findings go to the log only.
 */
#include "common/diagnostics/MissingOnClickDetector.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

namespace brackwell {
DESCRIBE(MissingOnClickDetector) {}
} // namespace brackwell

using namespace brackwell;

void MissingOnClickDetector::searchForMissingOnClickFunctions() {
    Log::info("Starting MissingOnClickDetector");
    const auto search = [](const Node& tree) {
        for (const Button* button : tree.getComponentsInChildren<Button>(true)) {
            detectButtonError(*button);
        }
    };
    search(Scene::root());
    for (const std::string& name : Templates::names()) {
        // Templates are built into nodes first, because the search reads Button components from a
        // tree.
        search(*Templates::build(name));
    }
}

void MissingOnClickDetector::detectButtonError(const Button& button) {
    for (const EventBinding& binding : button.onClick.bindings) {
        // A binding without a target and a target without a schema are treated alike and get the
        // first message.
        const Schema* schema = binding.target ? Schema::of(*binding.target) : nullptr;
        if (!schema) {
            Log::info("<color=orange>Button \"{0}\" is missing the script that has the supposed button callback "
                      "function. Please check if this script still exist or has been renamed</color>",
                      button.node().name);
        } else if (!functionExistAsPublicInTarget(*binding.target, binding.handler)) {
            Log::info("<color=orange>The \"{0}\" function Does NOT Exist in the \"{1}\" script</color>",
                      binding.handler, schema->name);
        }
    }
}

bool MissingOnClickDetector::classExist(std::string_view className) {
    return Schema::named(className) != nullptr;
}

// What counts is the list of handlers in the schema, not the access level in C++: deactivate
// passes for DeactivateAnimator because its DESCRIBE block names it under HANDLERS.
bool MissingOnClickDetector::functionExistAsPublicInTarget(const Component& target, std::string_view functionName) {
    const Schema* schema = Schema::of(target);
    return schema && schema->hasHandler(functionName);
}
