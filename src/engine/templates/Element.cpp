/*
 * Turns XML text into a tree of Elements that own their strings, and looks up or replaces
 * attributes by name. Parsing fills a temporary pugixml document, which is then converted depth
 * first. That walk follows the order of the file, so a single LineFinder can number the tags and
 * attributes in one pass over the text. Lookups take the first match, and set keeps names unique
 * by removing the old attribute first.
 */
#include "engine/templates/Element.h"

#include "engine/core/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <mutex>
#include <set>

namespace brackwell {
namespace {

// Counts on from the last offset instead of from the start: with three line breaks before offset
// 40 and two more before 90, it answers 4 and then 6.
class LineFinder {
public:
    LineFinder(std::string_view xml, std::string_view file) : text(xml) {
        // A set does not move its strings as it grows, and nothing is erased from it, so views of
        // them stay valid.
        static std::set<std::string> fileNames;
        // Templates may be parsing on a thread of their own meanwhile.
        static std::mutex guard;
        const std::scoped_lock lock(guard);
        current = {*fileNames.emplace(file).first, 1};
    }

    // Offsets must be asked for in rising order.
    SourceLine at(ptrdiff_t offset) {
        // An offset behind the last one repeats the last line, and one past the end gives the
        // final line.
        const size_t end = std::clamp(static_cast<size_t>(offset), counted, text.size());
        current.line += static_cast<int>(std::ranges::count(text.substr(counted, end - counted), '\n'));
        counted = end;
        return current;
    }

private:
    std::string_view text;
    size_t counted = 0;
    SourceLine current;
};

Element convert(pugi::xml_node xml, LineFinder& lines) {
    Element element{.tag = xml.name(), .source = lines.at(xml.offset_debug())};
    element.attributes.reserve(std::ranges::distance(xml.attributes()));
    for (const pugi::xml_attribute attribute : xml.attributes()) {
        // The parser works in place, so a name's distance from the tag's is its distance in the file.
        const SourceLine source = lines.at(xml.offset_debug() + (attribute.name() - xml.name()));
        // The error is only logged; the later value then replaces the earlier one.
        if (element.find(attribute.name())) {
            source.reportError(fmt::format("\"{}\" is given twice", attribute.name()));
        }
        element.set({attribute.name(), attribute.value(), source});
    }
    for (const pugi::xml_node child : xml.children()) {
        // Text and comments between the elements are dropped.
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, lines));
        }
    }
    return element;
}

} // namespace

void SourceLine::reportError(std::string_view message) const {
    Log::error("{0}:{1}: {2}", file, line, message);
}

std::optional<Element> Element::parse(std::string_view xml, std::string_view file) {
    LineFinder lines(xml, file);
    pugi::xml_document document;
    // load_buffer parses a copy, so the caller's text stays intact for counting lines.
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        lines.at(result.offset).reportError(result.description());
        return std::nullopt;
    }
    return convert(document.document_element(), lines);
}

// The pointer holds only until the attributes are next changed.
const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// A missing attribute and an empty one look the same here; find tells them apart.
std::string Element::valueOf(std::string_view name) const {
    const Attribute* found = find(name);
    return found ? found->value : "";
}

// A replaced attribute moves to the end of the list.
void Element::set(Attribute attribute) {
    take(attribute.name);
    attributes.push_back(std::move(attribute));
}

std::optional<Attribute> Element::take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

} // namespace brackwell
