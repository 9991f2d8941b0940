// A development aid that logs every click binding, in the scene or in a template, that would reach no handler.
// A class's handlers are those of its DESCRIBE block, which a template can call whatever their access.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {
class Button;
}

class MissingOnClickDetector : public brackwell::Component {
public:
    static void searchForMissingOnClickFunctions();
    static void detectButtonError(const brackwell::Button& button);
    static bool classExist(std::string_view className);
    static bool functionExistAsPublicInTarget(const brackwell::Component& target, std::string_view functionName);

private:
    void awake() override { searchForMissingOnClickFunctions(); }
};
