/*
 * Builds node trees from stored templates, from XML text or from an existing tree, and hands them
 * to a parent node. instantiate goes through build, which takes the expanded element from the
 * TemplateStore and lets a new TreeBuilder make the tree; instantiateXml expands its text on the
 * spot and stores nothing. clone copies a tree with TreeCopy and needs no template.
 */
#include "engine/templates/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/templates/Expansion.h"
#include "engine/templates/TemplateStore.h"
#include "engine/templates/TreeBuilder.h"

#include <future>
#include <unordered_map>

namespace brackwell::Templates {
namespace {

// Like a template, a copy is made whole before its fields are set.
class TreeCopy : public Remap {
public:
    std::unique_ptr<Node> make(const Node& original) {
        auto tree = std::make_unique<Node>(original.name);
        copyStructure(original, *tree);
        // Runs after the whole structure exists, so that copyOf can answer for a node or component
        // that comes later in the tree than the field referring to it.
        for (const auto& [from, to] : components) {
            Schema::of(*from)->copy(Schema::objectOf(*from), Schema::objectOf(*to), *this);
        }
        return tree;
    }

    Tracked* copyOf(const Tracked* original) const override {
        const auto entry = copies.find(original);
        // Null for whatever lies outside the tree, and for a component without a schema, which
        // copyStructure leaves out.
        return entry == copies.end() ? nullptr : entry->second;
    }

private:
    void copyStructure(const Node& from, Node& to) {
        copies.emplace(&from, &to);
        to.layer = from.layer;
        to.setActive(from.isActive());
        to.copyPlacement(from);
        for (const auto& component : from.components()) {
            if (const Schema* schema = Schema::of(*component)) {
                Component& copy = to.addComponent(schema->create());
                copy.setEnabled(component->isEnabled());
                copies.emplace(component.get(), &copy);
                components.emplace_back(component.get(), &copy);
            }
        }
        for (const auto& child : from.children()) {
            copyStructure(*child, to.createChild(child->name));
        }
    }

    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
};

} // namespace

std::future<void> preload() {
    // get() is enough, as the store's constructor does the reading. The async policy rules out a
    // deferred call, which would read nothing until someone waited for the future.
    return std::async(std::launch::async, [] { TemplateStore::get(); });
}

bool exists(std::string_view name) {
    return TemplateStore::get().find(name) != nullptr;
}

std::vector<std::string> names() {
    std::vector<std::string> found;
    for (const auto& [name, entry] : TemplateStore::get().entries()) {
        if (!entry.isPiece) {
            found.push_back(name);
        }
    }
    return found;
}

std::unique_ptr<Node> build(std::string_view name) {
    const Element* root = TemplateStore::get().findExpanded(name);
    if (!root) {
        Log::error("Templates: there is no template \"{0}\".", name);
        return nullptr;
    }
    std::unique_ptr<Node> tree = TreeBuilder().build(*root);
    // An explicit name attribute wins; otherwise the template's name replaces the id or tag that
    // TreeBuilder chose.
    if (!root->find("name")) {
        tree->name = name;
    }
    return tree;
}

Node* instantiate(std::string_view name, Node& parent) {
    std::unique_ptr<Node> tree = build(name);
    return tree ? &parent.adopt(std::move(tree)) : nullptr;
}

Node* instantiateXml(std::string_view xml, Node& parent) {
    const std::optional<Element> root = Element::parse(xml, "inline");
    // The expanded element is a temporary that lives to the end of this expression, which covers
    // the builder's pointers into it.
    return root ? &parent.adopt(TreeBuilder().build(expandTemplate(*root, {}))) : nullptr;
}

Node& clone(const Node& original, Node& parent) {
    return parent.adopt(TreeCopy().make(original));
}

void define(std::string_view name, std::string_view xml) {
    // addFile cuts the text from the last dot, so the suffix protects a name that has a dot
    // itself: "shop.row" stays whole.
    TemplateStore::get().addFile(std::string(name) + ".xml", xml);
}

Color color(std::string_view name) {
    return FieldCodec<Color>::parse(name, {});
}

void readData(std::string_view path, const std::type_info& type, void* record) {
    const std::optional<std::string> text = Resources::read(path);
    if (!text) {
        // The record stays as the caller made it here, and also when the text doesn't parse.
        Log::error("Templates: there is no data file \"{0}\".", path);
    } else if (const std::optional<Element> root = Element::parse(*text, path)) {
        TreeBuilder().readRecord(*root, *Schema::ofType(type), record);
    }
}

} // namespace brackwell::Templates
