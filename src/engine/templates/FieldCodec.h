// How the text of an attribute becomes the value of a field. To make another type usable as a field, specialise
// FieldCodec with a static `parse`, which throws TemplateError for a text that it can't take.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brackwell {

struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the place of an attribute in its template means for its value. Here, outside any template, it names no node.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // "@id", "@self", "@use/inner" for a node inside a piece, or "@prefix*" for every id that starts so.
    virtual std::vector<Node*> findNodes(std::string_view reference) const;
    // The node on whose element the attribute stands.
    virtual Node* node() const { return nullptr; }
};

// From the objects of a tree that is being copied to their copies.
class Remap {
public:
    virtual ~Remap() = default;
    // Null for an object outside the tree.
    virtual Tracked* copyOf(const Tracked* original) const = 0;
};

// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> splitFieldText(std::string_view text, std::string_view separators = " \t\r\n");
[[noreturn]] void throwBadValue(std::string_view text, std::string_view expected);
std::vector<EventBinding> parseBindings(std::string_view text, const FieldContext& context);

template <class V>
struct FieldCodec;

#define DECLARE_FIELD_CODEC(V)                                                                                         \
    template <>                                                                                                        \
    struct FieldCodec<V> {                                                                                             \
        static V parse(std::string_view text, const FieldContext& context);                                            \
    };
// A vector may be given as one number for all its axes. Insets are "all", "x y" or "left top right bottom". A colour
// is "#hex" or a name of the theme, either optionally followed by "/alpha". In a text, \n is a line break.
FOR_EACH(DECLARE_FIELD_CODEC, bool, int, float, Vec2, Vec3, Vec4, IVec2, Insets, Color, std::string)

template <NamedEnum E>
struct FieldCodec<E> {
    static E parse(std::string_view text, const FieldContext&) {
        // Templates may write TOP_LEFT as top-left.
        std::string constant(text);
        for (char& c : constant) {
            c = c == '-' ? '_' : c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        for (const auto& member : enumMembers<E>()) {
            if (member.name == text || member.name == constant) {
                return member.value;
            }
        }
        throwBadValue(text, "a member of the enumeration");
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static Ref<T> from(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else if (T* component = node.getComponent<T>()) {
            return component;
        } else {
            throwBadValue(node.name, "a node with the component that this field takes");
        }
    }
    static Ref<T> parse(std::string_view text, const FieldContext& context) {
        return from(*context.findNodes(text).front());
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) {
        Tracked* copied = remap.copyOf(from.get());
        to = copied ? static_cast<T*>(copied) : from.get();
    }
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static Event<Args...> parse(std::string_view text, const FieldContext& context) {
        Event<Args...> event;
        event.bindings = parseBindings(text, context);
        return event;
    }
    static void copy(const Event<Args...>& from, Event<Args...>& to, const Remap& remap) {
        to.bindings = from.bindings;
        for (EventBinding& binding : to.bindings) {
            FieldCodec<Ref<Component>>::copy(binding.target, binding.target, remap);
        }
    }
};

template <class V>
struct FieldCodec<std::optional<V>> {
    static std::optional<V> parse(std::string_view text, const FieldContext& context) {
        return FieldCodec<V>::parse(text, context);
    }
};

// Items are separated by ";". Between numbers, members and references a space does as well.
template <class V>
struct FieldCodec<std::vector<V>> {
    static std::vector<V> parse(std::string_view text, const FieldContext& context) {
        constexpr bool IS_ONE_WORD = std::is_arithmetic_v<V> || std::is_enum_v<V>;
        std::vector<V> items;
        for (const std::string_view item : splitFieldText(text, IS_ONE_WORD ? "; \t\r\n" : ";")) {
            items.push_back(FieldCodec<V>::parse(item, context));
        }
        return items;
    }
};

template <class T>
struct FieldCodec<std::vector<Ref<T>>> {
    static std::vector<Ref<T>> parse(std::string_view text, const FieldContext& context) {
        std::vector<Ref<T>> items;
        for (const std::string_view reference : splitFieldText(text, "; \t\r\n")) {
            for (Node* node : context.findNodes(reference)) {
                items.push_back(FieldCodec<Ref<T>>::from(*node));
            }
        }
        return items;
    }
    static void copy(const std::vector<Ref<T>>& from, std::vector<Ref<T>>& to, const Remap& remap) {
        to = from;
        for (Ref<T>& item : to) {
            FieldCodec<Ref<T>>::copy(item, item, remap);
        }
    }
};

} // namespace brackwell
