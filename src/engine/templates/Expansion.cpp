/*
 * Turns a tree of written elements into plain ones, starting at the root. Expander::expand fills
 * in an element's parameters and checks its conditions, then appends the result to the caller's
 * list or lets Repeat, Slot or Use append what takes its place. A Frame carries what names mean at
 * that point: the id prefix, the parameter values and the children still waiting for a Slot. A Use
 * expands its children in the surrounding frame first, then the piece's root in a new one. A
 * TemplateError is caught per element, so a bad element is reported and left out while its
 * siblings go on.
 */
#include "engine/templates/Expansion.h"

#include "engine/templates/FieldCodec.h"
#include "engine/templates/TemplateStore.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {
namespace {

// Ends the recursion of a piece that uses itself. Uses in frames of depth 0 to 24 are expanded;
// one in a frame of depth 25 is reported instead.
constexpr int MAX_USE_DEPTH = 24;

// One use of a piece, or the outermost template.
struct Frame {
    // Prefix for ids written in this frame: with "menu/", the id "title" becomes "menu/title".
    std::string scope;
    Element parameters;
    // The children of the Use that wait for their Slot.
    std::vector<Element>* content = nullptr;
    int depth = 0;
};

// Anything but an empty text and exactly "false" is on, so "0" is on too.
bool isOn(std::string_view value) {
    return !value.empty() && value != "false";
}

class Expander {
public:
    void expand(const Element& written, const Frame& frame, std::vector<Element>& siblings) {
        try {
            Element element = substitute(written, frame);
            if (!takeConditions(element, written)) {
                return;
            }
            if (element.tag == "Repeat") {
                expandRepeat(element, written, frame, siblings);
            } else if (element.tag == "Slot") {
                fillSlot(element.valueOf("name"), frame, siblings);
            } else if (element.tag == "Use") {
                expandUse(std::move(element), written, frame, siblings);
            } else {
                applyStyles(element, element.tag == "With" ? element.valueOf("script") : element.tag);
                takeId(element, element);
                // The children come from the written element, because substitute copies just the
                // tag, the source and the attributes.
                expandChildren(written, frame, element.children);
                siblings.push_back(std::move(element));
            }
        } catch (const TemplateError& error) {
            written.source.reportError(error.what());
        }
    }

private:
    void expandChildren(const Element& written, const Frame& frame, std::vector<Element>& into) {
        for (const Element& child : written.children) {
            expand(child, frame, into);
        }
    }

    static const Attribute& parameter(const Frame& frame, std::string_view name) {
        const Attribute* found = frame.parameters.find(name);
        if (!found) {
            throw TemplateError(fmt::format("unknown parameter \"{}\"", name));
        }
        return *found;
    }

    // "$name" hands a parameter on whole, with the scope of whoever wrote it, and drops the attribute when the
    // parameter is empty. "${name}" pastes its text.
    static Element substitute(const Element& written, const Frame& frame) {
        Element element{.tag = written.tag, .source = written.source};
        element.attributes.reserve(written.attributes.size());
        for (Attribute attribute : written.attributes) {
            std::string& value = attribute.value;
            attribute.scope = frame.scope;
            // A letter must follow the dollar sign, so "$5" stays literal and "${" is left to the
            // loop below. The whole rest of the value is taken as the name.
            if (value.size() > 1 && value[0] == '$' && std::isalpha(static_cast<unsigned char>(value[1]))) {
                const Attribute& given = parameter(frame, std::string_view(value).substr(1));
                if (!given.value.empty()) {
                    element.attributes.push_back({attribute.name, given.value, given.source, given.scope});
                }
                continue;
            }
            // With i = "12", "hp_${i}_x" has open = 3 and close = 6, becomes "hp_12_x", and the
            // search goes on at 5. Skipping the pasted text means that a "${" inside a parameter's
            // value is not expanded again.
            for (size_t open = value.find("${"); open != std::string::npos; open = value.find("${", open)) {
                const size_t close = value.find('}', open);
                const std::string& pasted = parameter(frame, value.substr(open + 2, close - open - 2)).value;
                value.replace(open, close - open + 1, pasted);
                open += pasted.size();
            }
            element.attributes.push_back(std::move(attribute));
        }
        return element;
    }

    // The written element is asked whether there is an "if", because substitute drops if="$label"
    // when label is empty. Looking at the expanded element alone, that would pass for having no
    // condition, and the element would stay.
    static bool takeConditions(Element& element, const Element& written) {
        const bool isWanted = (!written.find("if") || isOn(element.valueOf("if"))) && !isOn(element.valueOf("unless"));
        element.take("if");
        element.take("unless");
        return isWanted;
    }

    static void takeId(Element& from, Element& to) {
        if (const auto id = from.take("id")) {
            to.ids.push_back(id->scope + id->value);
        }
    }

    // The default style, then the named ones in order, then the element's own attributes.
    static void applyStyles(Element& element, const std::string& target) {
        // The views from splitFieldText point into this string, so it has to outlive the loop.
        // "style" is taken out before the other attributes are set aside, or it would come back
        // with them.
        const std::string names = "default " + element.valueOf("style");
        element.take("style");
        const std::vector<Attribute> own = std::exchange(element.attributes, {});
        std::vector<const Element*> styles;
        size_t count = own.size();
        for (const std::string_view name : splitFieldText(names)) {
            if (const Element* style = TemplateStore::get().findStyle(target, name)) {
                styles.push_back(style);
                count += style->attributes.size();
            } else if (name != "default") {
                element.source.reportError(fmt::format("{} has no style \"{}\"", target, name));
            }
        }
        // Every expanded element is kept for as long as the program runs, and grown one attribute at a time its list
        // would keep room for nearly as many again.
        element.attributes.reserve(count);
        for (const Element* style : styles) {
            for (const Attribute& attribute : style->attributes) {
                element.set(attribute);
            }
        }
        for (const Attribute& attribute : own) {
            element.set(attribute);
        }
    }

    void expandRepeat(const Element& repeat, const Element& written, Frame frame, std::vector<Element>& siblings) {
        // The items are views into this string. One ";" anywhere makes it the sole separator, so
        // "Small sword; Bow" gives two items, while "a b c" gives three.
        const std::string each = repeat.valueOf("each");
        const auto items = splitFieldText(each, each.find(';') == std::string::npos ? " " : ";");
        const size_t count =
            each.empty() ? static_cast<size_t>(FieldCodec<int>::parse(repeat.valueOf("count"), {})) : items.size();
        const std::string alias = repeat.find("as") ? repeat.valueOf("as") : "item";
        // The frame is a copy, so index and the alias end with the Repeat. Its scope is the same
        // in each pass, so ids in the body need something like "${index}" to differ. The content
        // pointer is shared as well: a Slot in the body gets its elements in the first pass.
        for (size_t i = 0; i < count; ++i) {
            const std::string index = std::to_string(i);
            frame.parameters.set({"index", index, repeat.source, frame.scope});
            frame.parameters.set({alias, each.empty() ? index : std::string(items[i]), repeat.source, frame.scope});
            expandChildren(written, frame, siblings);
        }
    }

    static void fillSlot(const std::string& name, const Frame& frame, std::vector<Element>& siblings) {
        if (!frame.content) {
            return;
        }
        // The list is emptied and whatever doesn't match is put back in its old order, so no child
        // can fill two slots. With elements are always put back and end up at the piece's root.
        for (Element& element : std::exchange(*frame.content, {})) {
            if (element.tag != "With" && element.valueOf("slot") == name) {
                element.take("slot");
                siblings.push_back(std::move(element));
            } else {
                frame.content->push_back(std::move(element));
            }
        }
    }

    // Attributes that are no parameters, and children that found no slot, go to the piece's root.
    void expandUse(Element use, const Element& written, const Frame& outer, std::vector<Element>& siblings) {
        const std::string name = use.valueOf("template");
        use.take("template");
        const TemplateStore::Entry* piece = TemplateStore::get().find(name);
        if (!piece || outer.depth > MAX_USE_DEPTH) {
            throw TemplateError(fmt::format("unknown or endlessly nested template \"{}\"", name));
        }
        // Styles come before the parameters are taken out below, so a style can supply parameter
        // values. A piece with a "style" parameter of its own receives the text instead.
        if (!piece->parameters.find("style")) {
            applyStyles(use, name);
        }
        std::vector<Element> content;
        // Expanded in the outer frame, so these children see the parameters of the template that
        // wrote them and not those of the piece.
        expandChildren(written, outer, content);

        const Attribute* id = use.find("id");
        // A Use with the id "menu" gives its piece the scope "menu/". Without an id the counter
        // makes "#1/", "#2/" and so on, which keeps the ids of two unnamed uses apart.
        Frame inner{id ? id->scope + id->value + '/' : fmt::format("#{}/", ++unnamedUses), piece->parameters, &content,
                    outer.depth + 1};
        // A default belongs to the piece and gets its scope; a value given by the Use keeps the
        // scope that it came with. Whatever isn't taken here stays in `use` for the root.
        for (Attribute& value : inner.parameters.attributes) {
            value.scope = inner.scope;
            value = use.take(value.name).value_or(value);
        }
        // Remembers where the root will land. Nothing is added there when the root's condition is
        // off or it fails to expand, and then the content is dropped with it.
        const size_t place = siblings.size();
        expand(piece->root, inner, siblings);
        if (siblings.size() == place) {
            return;
        }
        Element& root = siblings[place];
        takeId(use, root);
        for (Attribute& attribute : use.attributes) {
            root.set(std::move(attribute));
        }
        std::ranges::move(content, std::back_inserter(root.children));
    }

    int unnamedUses = 0;
};

} // namespace

// The outermost frame has an empty scope and no content, so a Slot in it yields nothing. When the
// root expands to nothing, the caller still gets an empty Node element.
Element expandTemplate(const Element& root, const Element& parameters) {
    std::vector<Element> result;
    Expander().expand(root, {.parameters = parameters}, result);
    return result.empty() ? Element{.tag = "Node", .source = root.source} : std::move(result.front());
}

} // namespace brackwell
