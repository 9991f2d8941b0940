/*
 * Parses attribute text into field values and reports text that doesn't fit by throwing
 * TemplateError. The codecs for numbers and vectors share parseNumber and parseVector, and lists
 * of all kinds are cut up by splitFieldText. Event bindings also need the FieldContext, through
 * which they look up a node by reference or climb from the attribute's own node to find the
 * component that has the handler.
 */
#include "engine/templates/FieldCodec.h"

#include "engine/core/Strings.h"
#include "engine/templates/Schema.h"
#include "engine/templates/TemplateStore.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {
namespace {

constexpr std::string_view SPACE = " \t\r\n";

template <class Number>
Number parseNumber(std::string_view text) {
    const auto value = Strings::toNumber<Number>(text);
    if (!value) {
        throwBadValue(text, "a number");
    }
    return *value;
}

// One number fills all axes; with more, the axes left over are 0. For a Vec3, "2" gives (2, 2, 2)
// and "1 2" gives (1, 2, 0). Callers that treat these cases differently have to count the words
// themselves.
template <class Vector>
Vector parseVector(std::string_view text) {
    using Number = typename Vector::value_type;
    const auto words = splitFieldText(text);
    const int count = static_cast<int>(words.size());
    if (count < 1 || count > Vector::length()) {
        throwBadValue(text, fmt::format("up to {} numbers", Vector::length()));
    }
    Vector vector(count == 1 ? parseNumber<Number>(words[0]) : 0);
    for (int axis = 0; axis < count; ++axis) {
        vector[axis] = parseNumber<Number>(words[static_cast<size_t>(axis)]);
    }
    return vector;
}

Component* findHandlerOwner(const Node& node, std::string_view handler) {
    for (const auto& component : node.components()) {
        if (const Schema* schema = Schema::of(*component); schema && schema->hasHandler(handler)) {
            return component.get();
        }
    }
    return nullptr;
}

// handler, handler(argument) or @id.handler. Without an id, the nearest component upwards that has the handler.
EventBinding parseBinding(std::string_view text, const FieldContext& context) {
    EventBinding binding;
    // The argument is cut off first, so that the dot in "setVolume(0.5)" isn't taken for the one
    // after an id. "@menu.open(3)" leaves the argument "3", the reference "@menu" and the handler
    // "open".
    if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        binding.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    if (const size_t dot = text.rfind('.'); dot != std::string_view::npos) {
        binding.handler = text.substr(dot + 1);
        binding.target = findHandlerOwner(*context.findNodes(text.substr(0, dot)).front(), binding.handler);
    } else {
        binding.handler = text;
        // The search begins at the attribute's own node. Without a node it finds nothing, and the
        // binding is refused below.
        for (const Node* node = context.node(); node && !binding.target; node = node->parent()) {
            binding.target = findHandlerOwner(*node, binding.handler);
        }
    }
    if (!binding.target) {
        throw TemplateError(fmt::format("no component has the handler \"{}\"", text));
    }
    return binding;
}

} // namespace

// Overrides have to throw for an unknown reference too, and not return an empty list: callers take
// front() without a check.
std::vector<Node*> FieldContext::findNodes(std::string_view reference) const {
    throw TemplateError(fmt::format("unknown node \"{}\"", reference));
}

// The pieces are views into `text`, which must outlive them. " a ;; b" split at ";" gives "a" and
// "b".
std::vector<std::string_view> splitFieldText(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        // The last piece has no separator behind it, so the step is capped at what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        if (const size_t first = piece.find_first_not_of(SPACE); first != std::string_view::npos) {
            pieces.push_back(piece.substr(first, piece.find_last_not_of(SPACE) - first + 1));
        }
    }
    return pieces;
}

void throwBadValue(std::string_view text, std::string_view expected) {
    throw TemplateError(fmt::format("\"{}\" is not {}", text, expected));
}

std::vector<EventBinding> parseBindings(std::string_view text, const FieldContext& context) {
    std::vector<EventBinding> bindings;
    for (const std::string_view binding : splitFieldText(text, ";")) {
        bindings.push_back(parseBinding(binding, context));
    }
    return bindings;
}

// Stricter than the conditions of templates: "1" or "yes" is an error here.
bool FieldCodec<bool>::parse(std::string_view text, const FieldContext&) {
    if (text != "true" && text != "false") {
        throwBadValue(text, "true or false");
    }
    return text == "true";
}

int FieldCodec<int>::parse(std::string_view text, const FieldContext&) {
    return parseNumber<int>(text);
}

float FieldCodec<float>::parse(std::string_view text, const FieldContext&) {
    return parseNumber<float>(text);
}

Vec2 FieldCodec<Vec2>::parse(std::string_view text, const FieldContext&) {
    return parseVector<Vec2>(text);
}

Vec3 FieldCodec<Vec3>::parse(std::string_view text, const FieldContext&) {
    return parseVector<Vec3>(text);
}

Vec4 FieldCodec<Vec4>::parse(std::string_view text, const FieldContext&) {
    return parseVector<Vec4>(text);
}

IVec2 FieldCodec<IVec2>::parse(std::string_view text, const FieldContext&) {
    return parseVector<IVec2>(text);
}

Insets FieldCodec<Insets>::parse(std::string_view text, const FieldContext&) {
    const auto sides = parseVector<Vec4>(text);
    // parseVector has already spread a single number over all sides, but leaves two as (x, y, 0,
    // 0). "4 2" therefore becomes left 4, top 2, right 4, bottom 2.
    if (splitFieldText(text).size() == 2) {
        return {sides.x, sides.y, sides.x, sides.y};
    }
    return {sides.x, sides.y, sides.z, sides.w};
}

Color FieldCodec<Color>::parse(std::string_view text, const FieldContext&) {
    // The name ends at the first slash: "gold/0.5" looks up "gold" and then sets its alpha to 0.5.
    // Without a slash the colour keeps the alpha that it has.
    const std::string_view name = text.substr(0, text.find('/'));
    const auto color = name.starts_with('#') ? Color::fromHex(name.substr(1)) : TemplateStore::get().findColor(name);
    if (!color) {
        throwBadValue(text, "a colour");
    }
    return name.size() < text.size() ? color->withAlpha(parseNumber<float>(text.substr(name.size() + 1))) : *color;
}

std::string FieldCodec<std::string>::parse(std::string_view text, const FieldContext&) {
    return Strings::replaceAll(std::string(text), "\\n", "\n");
}

} // namespace brackwell
