// The fixture for tests of the engine and of the layers just above it: an empty scene on the headless platform. A
// warning or an error that the test has not taken with takeWarnings() fails it.
#pragma once

#include "engine/templates/Templates.h"
#include "harness/Harness.h"

#include <gmock/gmock.h>

namespace brackwell {

class EngineTest : public testing::Test, public Harness {
protected:
    using Harness::Harness;

    ~EngineTest() override { EXPECT_THAT(warnings(), testing::IsEmpty()) << "These were logged, and not expected."; }

    // Builds the XML and runs its first frame.
    Node& instantiate(std::string_view xml) {
        const Ref<Node> tree = Templates::instantiateXml(xml, Scene::root());
        step();
        return *tree;
    }

    // The component of the XML's root, or the first of its kind beneath.
    template <class T>
    T& instantiate(std::string_view xml) {
        return *Ref<T>(instantiate(xml).getComponentInChildren<T>(true));
    }

    // The first node of that name or id, active or not. Throws when there is none.
    static Node& find(std::string_view name) { return *Ref<Node>(Scene::root().find(name)); }
    template <class T>
    static T& find(std::string_view name) {
        return *Ref<T>(find(name).getComponent<T>());
    }
};

} // namespace brackwell
