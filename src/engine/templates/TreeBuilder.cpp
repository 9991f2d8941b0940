/*
 * Makes a node tree in two passes. createNode walks the elements, adds nodes and components, and
 * notes in pendings which objects each element may fill; then fill goes through those notes and
 * setField parses each attribute into the first object that has the field. By that time nodesById
 * is complete, so Context can resolve a reference to any node. readRecord uses the same fill for
 * plain structs. The lists hold pointers and views into the elements, which have to outlive the
 * builder's work, and build doesn't clear them, so each tree takes a new builder.
 */
#include "engine/templates/TreeBuilder.h"

#include "engine/templates/NodeAttributes.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {
namespace {

bool isWith(const Element& element) {
    return element.tag == "With";
}

// The id that the outermost template gave, without its scope; else the tag.
std::string defaultName(const Element& element) {
    // "shop/row/icon" gives "icon". An id without a slash is kept whole, as npos + 1 wraps to 0.
    return element.ids.empty() ? element.tag : element.ids.back().substr(element.ids.back().rfind('/') + 1);
}

} // namespace

class TreeBuilder::Context : public FieldContext {
public:
    Context(const TreeBuilder& owner, const Attribute& written, Node* own)
        : builder(owner), attribute(written), ownNode(own) {}

    std::vector<Node*> findNodes(std::string_view reference) const override {
        if (reference == "@self" && ownNode) {
            return {ownNode};
        }
        std::vector<Node*> found;
        if (reference.starts_with('@')) {
            // With the scope "shop/", "@icon" looks for the id "shop/icon".
            const std::string wanted = attribute.scope + std::string(reference.substr(1));
            for (const auto& [id, node] : builder.nodesById) {
                if (matches(id, wanted)) {
                    found.push_back(node);
                }
            }
        }
        // Plain references and ids that match nothing are left to the base class.
        return found.empty() ? FieldContext::findNodes(reference) : found;
    }

    Node* node() const override { return ownNode; }

private:
    // A "*" stands for any run of characters within one step of the path.
    static bool matches(std::string_view id, std::string_view pattern) {
        const size_t star = pattern.find('*');
        if (star == std::string_view::npos) {
            return id == pattern;
        }
        const std::string_view tail = pattern.substr(star + 1);
        return id.size() >= star + tail.size() && id.starts_with(pattern.substr(0, star)) && id.ends_with(tail) &&
               id.substr(star, id.size() - star - tail.size()).find('/') == std::string_view::npos;
    }

    const TreeBuilder& builder;
    const Attribute& attribute;
    Node* ownNode;
};

std::unique_ptr<Node> TreeBuilder::build(const Element& root) {
    auto tree = std::make_unique<Node>(defaultName(root));
    createNode(root, *tree);
    for (const Pending& pending : pendings) {
        // A With element adds to its parent's node, whose own attributes were applied already, so
        // all of its attributes but the script are fields of its component.
        fill(pending, !isWith(*pending.element));
    }
    return tree;
}

void TreeBuilder::createNode(const Element& element, Node& node) {
    for (const std::string& id : element.ids) {
        if (std::ranges::find(nodesById, id, [](const auto& entry) { return entry.first; }) != nodesById.end()) {
            element.source.reportError(fmt::format("the id \"{}\" is used twice", id));
        }
        // A repeated id is added all the same, so a reference to it finds both nodes.
        nodesById.emplace_back(id, &node);
    }
    applyNodeAttributes(element, node);

    // Kept as a local, because the recursion below grows pendings, which may move its elements
    // while own.targets is still in use.
    Pending own{&element, &node};
    if (element.tag != "Node") {
        addComponent(element.tag, own);
    }
    if (const Attribute* script = element.find("script")) {
        addComponent(script->value, own);
    }
    pendings.push_back(own);

    for (const Element& child : element.children) {
        if (isWith(child)) {
            addComponent(child.valueOf("script"), pendings.emplace_back(Pending{&child, &node}));
        } else if (!isRecord(child, own.targets)) {
            // A child that a component takes as a record gets no node; fill reads it later.
            createNode(child, node.createChild(defaultName(child)));
        }
    }
}

void TreeBuilder::addComponent(const std::string& className, Pending& pending) {
    const Schema* schema = Schema::named(className);
    if (!schema || !schema->create) {
        pending.element->source.reportError(fmt::format("unknown component \"{}\"", className));
        return;
    }
    Component& component = pending.node->addComponent(schema->create());
    pending.targets.push_back({schema, Schema::objectOf(component), &component});
}

bool TreeBuilder::isRecord(const Element& child, const std::vector<Target>& targets) {
    return std::ranges::any_of(
        targets, [&](const Target& target) { return bool(target.schema->findRecords(child.tag, target.object)); });
}

void TreeBuilder::readRecord(const Element& element, const Schema& schema, void* record, Node* node) const {
    // The null component marks a target that isn't a component, so "enabled" works here only if
    // the schema has such a field.
    fill({&element, node, {{&schema, record, nullptr}}}, false);
}

void TreeBuilder::fill(const Pending& pending, bool isNodeElement) const {
    for (const Attribute& attribute : pending.element->attributes) {
        if (attribute.name == "script" || (isNodeElement && isNodeAttribute(attribute.name))) {
            continue;
        }
        // Caught for each attribute on its own, so that one bad value doesn't keep the others from
        // being set.
        try {
            setField(attribute, pending);
        } catch (const TemplateError& error) {
            attribute.source.reportError(attribute.name + ": " + error.what());
        }
    }
    for (const Element& child : pending.element->children) {
        // A node element's other children were made into nodes by createNode, so only records and
        // With elements can have a child that doesn't belong.
        if (!isNodeElement && !isRecord(child, pending.targets)) {
            child.source.reportError(fmt::format("{} does not belong in {}", child.tag, pending.element->tag));
        }
        for (const Target& target : pending.targets) {
            if (const auto [records, object] = target.schema->findRecords(child.tag, target.object); records) {
                void* list = records->locate(object);
                // The index is the current count, one past the last item: with two items there,
                // this child is read into index 2. The node is passed on so that "@self" still
                // works inside nested records.
                readRecord(child, *Schema::ofType(*records->itemType), records->itemAt(list, records->count(list)),
                           pending.node);
                // Without this, a child that both the tag's component and the script accept would
                // be read twice.
                break;
            }
        }
    }
}

// Where the tag's component and the script both have the field, it is the tag's.
void TreeBuilder::setField(const Attribute& attribute, const Pending& pending) const {
    const Context context(*this, attribute, pending.node);
    for (const Target& target : pending.targets) {
        if (const auto [field, object] = target.schema->findField(attribute.name, target.object); field) {
            field->parse(field->locate(object), attribute.value, context);
            return;
        }
    }
    // A field called "enabled" has been tried first by now. Failing that, the attribute switches
    // the first component, which is the tag's if it has one, and leaves the script's alone.
    if (attribute.name != "enabled" || pending.targets.empty() || !pending.targets.front().component) {
        throw TemplateError(fmt::format("{} has no such field", pending.element->tag));
    }
    pending.targets.front().component->setEnabled(FieldCodec<bool>::parse(attribute.value, context));
}

} // namespace brackwell
