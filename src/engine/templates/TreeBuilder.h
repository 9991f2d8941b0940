// Turns an expanded template into nodes and components. The whole tree is made first and the fields are set
// afterwards, so that a field can name any node of it.
#pragma once

#include "engine/templates/Element.h"
#include "engine/templates/Schema.h"

namespace brackwell {

class TreeBuilder {
public:
    std::unique_ptr<Node> build(const Element& root);
    void readRecord(const Element& element, const Schema& schema, void* record, Node* node = nullptr) const;

private:
    class Context;

    // An object whose fields an element's attributes may set.
    struct Target {
        const Schema* schema;
        void* object;
        Component* component;
    };
    struct Pending {
        const Element* element;
        Node* node;
        std::vector<Target> targets;
    };

    void createNode(const Element& element, Node& node);
    static void addComponent(const std::string& className, Pending& pending);
    static bool isRecord(const Element& child, const std::vector<Target>& targets);
    void fill(const Pending& pending, bool isNodeElement) const;
    void setField(const Attribute& attribute, const Pending& pending) const;

    std::vector<std::pair<std::string_view, Node*>> nodesById;
    std::vector<Pending> pendings;
};

} // namespace brackwell
