// Every template, piece, style and colour in the files under "templates", read on first use.
#pragma once

#include "engine/core/Color.h"
#include "engine/templates/Element.h"

#include <map>

namespace brackwell {

class TemplateStore {
public:
    struct Entry {
        Element root;
        // A piece's parameters, with their default values.
        Element parameters;
        bool isPiece = false;
    };
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    static TemplateStore& get();

    void addFile(std::string_view path, std::string_view xml);

    const ByName<Entry>& entries() const { return templates; }
    const Entry* find(std::string_view name) const;
    // With its pieces, repeats and styles written out. Null for an unknown name.
    const Element* findExpanded(std::string_view name);
    // `target` is a tag or the name of a piece.
    const Element* findStyle(std::string_view target, std::string_view name) const;
    std::optional<Color> findColor(std::string_view name) const;

private:
    TemplateStore();
    void addTemplate(const std::string& name, Entry entry);
    void addPiece(Element piece);
    void addTheme(Element theme);

    ByName<Entry> templates;
    ByName<Element> expanded;
    ByName<Element> styles;
    ByName<Color> colors;
};

} // namespace brackwell
