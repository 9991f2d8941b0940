/*
 * Parses XML into maps of templates, styles and colours, and answers lookups by name from them.
 * The constructor passes each resource file to addFile, which sorts it by its root tag, and later
 * calls of addFile add to the same maps. The first entry under a name stays, and a second one is
 * reported at its source line. findExpanded fills a fourth map, one template at a time, when a
 * name is first asked for.
 */
#include "engine/templates/TemplateStore.h"

#include "engine/core/Resources.h"
#include "engine/templates/Expansion.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

std::string styleKey(std::string_view target, std::string_view name) {
    return fmt::format("{}/{}", target, name);
}

std::string stemOf(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept. Only
    // the last dot cuts: "templates/shop.row.xml" gives "shop.row".
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

template <class Value>
const Value* lookUp(const TemplateStore::ByName<Value>& map, std::string_view name) {
    const auto entry = map.find(name);
    return entry == map.end() ? nullptr : &entry->second;
}

} // namespace

TemplateStore& TemplateStore::get() {
    static TemplateStore instance;
    return instance;
}

// This runs while the static in get() is being initialised, so nothing called from here may call
// get() again.
TemplateStore::TemplateStore() {
    for (const std::string& path : Resources::list("templates", ".xml")) {
        addFile(path, Resources::read(path).value_or(""));
    }
}

void TemplateStore::addFile(std::string_view path, std::string_view xml) {
    std::optional<Element> root = Element::parse(xml, path);
    if (!root) {
        return;
    }
    if (root->tag == "Theme") {
        addTheme(std::move(*root));
    } else if (root->tag == "Pieces") {
        for (Element& child : root->children) {
            child.tag == "Theme" ? addTheme(std::move(child)) : addPiece(std::move(child));
        }
    } else {
        addTemplate(stemOf(path), {.root = std::move(*root)});
    }
}

void TemplateStore::addTemplate(const std::string& name, Entry entry) {
    const SourceLine source = entry.root.source;
    if (!templates.emplace(name, std::move(entry)).second) {
        source.reportError(fmt::format("there is already a template \"{}\"", name));
    }
}

void TemplateStore::addPiece(Element piece) {
    const auto name = piece.take("name");
    if (piece.tag != "Piece" || !name || piece.children.size() != 1) {
        piece.source.reportError("expected a Piece with a name and one root element");
        return;
    }
    Element root = std::move(piece.children.front());
    // With its one child moved out and the list cleared, the piece keeps just its remaining
    // attributes, which serve as the parameters.
    piece.children.clear();
    addTemplate(name->value, {std::move(root), std::move(piece), true});
}

void TemplateStore::addTheme(Element theme) {
    for (Element& item : theme.children) {
        // The style branch moves the item away, so what the error message needs is copied
        // beforehand.
        const SourceLine source = item.source;
        const std::string name = item.valueOf("name");
        bool isAdded = false;
        if (item.tag == "Style") {
            const std::string key = styleKey(item.valueOf("for"), name);
            item.take("for");
            item.take("name");
            isAdded = styles.emplace(key, std::move(item)).second;
        } else if (const std::string value = item.valueOf("value"); item.tag == "Color" && value.starts_with('#')) {
            const auto color = Color::fromHex(std::string_view(value).substr(1));
            // emplace gives false for a name already present, so duplicates and malformed colours
            // both reach the error below.
            isAdded = color && colors.emplace(name, *color).second;
        }
        if (!isAdded) {
            source.reportError(fmt::format("\"{}\" is not a valid, new style or colour", name));
        }
    }
}

const TemplateStore::Entry* TemplateStore::find(std::string_view name) const {
    return lookUp(templates, name);
}

const Element* TemplateStore::findExpanded(std::string_view name) {
    if (const Element* known = lookUp(expanded, name)) {
        return known;
    }
    const Entry* entry = find(name);
    if (!entry) {
        return nullptr;
    }
    // A map never moves its elements, so pointers given out earlier outlast this insertion. An
    // expansion once stored is returned as it is, even if addFile brings new styles later.
    return &expanded.emplace(name, expandTemplate(entry->root, entry->parameters)).first->second;
}

const Element* TemplateStore::findStyle(std::string_view target, std::string_view name) const {
    return lookUp(styles, styleKey(target, name));
}

std::optional<Color> TemplateStore::findColor(std::string_view name) const {
    const Color* color = lookUp(colors, name);
    return color ? std::optional(*color) : std::nullopt;
}

} // namespace brackwell
