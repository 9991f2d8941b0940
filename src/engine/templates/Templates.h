// Makes scene objects from XML templates and from other scene objects, and reads XML data files. A fault in a
// template is logged as an error with its file and line, and the rest of the template is still built.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <future>
#include <string_view>
#include <typeinfo>

namespace brackwell::Templates {

// Reads and parses every template on a thread of its own, for a start-up that has something else to do meanwhile,
// such as opening the window. Whatever first needs them waits for the rest. The future waits for the reading as it
// goes, so it is to go before the program ends: the statics that the reading uses go then, while it may still run.
[[nodiscard]] std::future<void> preload();

bool exists(std::string_view name);
// Every template that stands on its own, which leaves out the pieces.
std::vector<std::string> names();

// The template's tree, outside the scene: nothing in it wakes until a node of the scene adopts it.
// Null, with an error logged, for an unknown name.
std::unique_ptr<Node> build(std::string_view name);

Node* instantiate(std::string_view name, Node& parent);
// Gives the component of the template's root.
template <class T>
T* instantiate(std::string_view name, Node& parent) {
    Node* node = instantiate(name, parent);
    return node ? node->getComponent<T>() : nullptr;
}
Node* instantiateXml(std::string_view xml, Node& parent);

// Copies a tree with the described fields of its components. References into the tree lead into the copy.
Node& clone(const Node& original, Node& parent);

// Adds templates or a theme from a text, as if it were the file `name`.xml.
void define(std::string_view name, std::string_view xml);

// A colour of the theme.
Color color(std::string_view name);

void readData(std::string_view path, const std::type_info& type, void* record);
// Reads the root element of a packaged XML file, such as "data/Badge Types.xml", into a described struct.
template <class Record>
Record readData(std::string_view path) {
    Record record;
    readData(path, typeid(Record), &record);
    return record;
}

} // namespace brackwell::Templates
