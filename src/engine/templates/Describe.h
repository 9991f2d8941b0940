// Declares a class to templates, once, in its .cpp file and directly inside namespace brackwell:
//
//     DESCRIBE(InputDialog) {
//         BASE(DialogScript);
//         FIELDS(titleLabel, messageLabel, inputField);
//         HANDLERS(okClicked, closeClicked);
//     }
//
// The described fields are also what a copy of the component takes over. A plain struct can be described too, and is
// then read from child elements by RECORDS.
#pragma once

#include "engine/templates/Schema.h"

namespace brackwell::detail {

// Runs while statics are initialised, and returns a value only so that it can initialise
// IS_REGISTERED. The description names other classes by their type_info, so they need not be
// registered yet.
template <class T>
bool describeClass(std::string_view name, void (*describe)(Schema&)) {
    Schema& schema = Schema::add(name, typeid(T));
    // Plain structs and abstract components get no factory here.
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
        schema.create = [] { return std::unique_ptr<Component>(new T); };
    }
    describe(schema);
    return true;
}

// V is known only here, so it is baked into two captureless lambdas that the schema can hold as
// plain function pointers. The address that `locate` returns must be that of a V.
template <class V>
void addField(Schema& schema, std::string_view name, Schema::Locate locate) {
    schema.fields.push_back({name, locate,
                             [](void* value, std::string_view text, const FieldContext& context) {
                                 *static_cast<V*>(value) = FieldCodec<V>::parse(text, context);
                             },
                             [](const void* from, void* to, [[maybe_unused]] const Remap& remap) {
                                 // A codec with a copy of its own is given the Remap; other values
                                 // are simply assigned.
                                 if constexpr (requires { &FieldCodec<V>::copy; }) {
                                     FieldCodec<V>::copy(*static_cast<const V*>(from), *static_cast<V*>(to), remap);
                                 } else {
                                     *static_cast<V*>(to) = *static_cast<const V*>(from);
                                 }
                             }});
}

// The last function reuses or appends: in a list of two, index 1 gives the existing item and index
// 2 adds one. A higher index would also add just one, so items must be asked for in order. Adding
// to a vector may move its items, so an earlier pointer must not be kept across it.
template <class List>
void addRecords(Schema& schema, std::string_view tag, Schema::Locate locate) {
    schema.records.push_back({tag, locate, &typeid(typename List::value_type),
                              [](const void* list) { return static_cast<const List*>(list)->size(); },
                              [](void* list, size_t index) -> void* {
                                  List& items = *static_cast<List*>(list);
                                  return index < items.size() ? &items[index] : &items.emplace_back();
                              }});
}

template <class V>
V handlerArgument(const EventValue& value) {
    // std::get_if<V> does not compile for a type that the variant lacks, so for such types this
    // step drops out and only text can supply the argument.
    if constexpr (requires { EventValue(std::in_place_type<V>); }) {
        if (const V* exact = std::get_if<V>(&value)) {
            return *exact;
        }
    }
    // Text is parsed without any context, by the codec that fields of type V use. A handler that
    // takes a std::string has already returned above.
    if (const auto* text = std::get_if<std::string>(&value)) {
        return FieldCodec<V>::parse(*text, FieldContext());
    }
    throw TemplateError("A handler was not given the argument that it takes.");
}

// Declared for use in decltype and never called, so it needs no body. Decay turns a `const
// std::string&` parameter into a std::string that can be held by value. Class is deduced apart
// from T because a pointer to an inherited method names the base.
template <class Result, class Class, class Argument>
std::decay_t<Argument> argumentOf(Result (Class::*)(Argument));
template <class Result, class Class, class Argument>
std::decay_t<Argument> argumentOf(Result (Class::*)(Argument) const);

// The method is a template argument, so each one yields its own plain function of the same
// signature. The branches take a static method without parameters, a member without parameters,
// then a member with one. The first two ignore the value, so an event that carries one can still
// call them.
template <class T, auto Function>
void callHandler([[maybe_unused]] void* object, [[maybe_unused]] const EventValue& value) {
    if constexpr (std::is_invocable_v<decltype(Function)>) {
        Function();
    } else if constexpr (std::is_invocable_v<decltype(Function), T*>) {
        (static_cast<T*>(object)->*Function)();
    } else {
        (static_cast<T*>(object)->*Function)(handlerArgument<decltype(argumentOf(Function))>(value));
    }
}

} // namespace brackwell::detail

// As a full specialisation, its static member is initialised without being used anywhere, and that
// registers the class. The macro ends on a function header, so the braces written after it become
// the body of describe, where the other macros find `Self` and `schema`.
#define DESCRIBE(Class)                                                                                                \
    template <>                                                                                                        \
    struct Description<Class> {                                                                                        \
        using Self = Class;                                                                                            \
        static void describe(Schema& schema);                                                                          \
        static inline const bool IS_REGISTERED = detail::describeClass<Class>(#Class, describe);                       \
    };                                                                                                                 \
    void Description<Class>::describe([[maybe_unused]] Schema& schema)

// The cast goes through Self because a base may lie at another address within the object. A second
// BASE in one description would overwrite the first.
#define BASE(Class)                                                                                                    \
    schema.baseType = &typeid(Class);                                                                                  \
    schema.toBase = [](void* object) -> void* { return static_cast<Class*>(static_cast<Self*>(object)); }

// A cast from void* adjusts nothing, so `object` must be the address of the Self itself; for a
// base's members that is what toBase returns.
#define DESCRIBE_LOCATE(member) [](void* object) -> void* { return &static_cast<Self*>(object)->member; }
// A field whose attribute has another name than its member.
#define FIELD_AS(attribute, member)                                                                                    \
    detail::addField<decltype(std::declval<Self&>().member)>(schema, attribute, DESCRIBE_LOCATE(member))
#define DESCRIBE_FIELD(member) FIELD_AS(#member, member);
// The static_assert takes the semicolon written after the macro, as each field already ends with
// its own.
#define FIELDS(...) FOR_EACH(DESCRIBE_FIELD, __VA_ARGS__) static_assert(true)

// Each child element named `tag` adds an item to the vector `member`.
#define RECORDS(tag, member) detail::addRecords<decltype(Self::member)>(schema, tag, DESCRIBE_LOCATE(member))

// A handler takes nothing, or one value: the event's own, or the argument written in the template.
#define DESCRIBE_HANDLER(method) schema.handlers.push_back({#method, detail::callHandler<Self, &Self::method>});
#define HANDLERS(...) FOR_EACH(DESCRIBE_HANDLER, __VA_ARGS__) static_assert(true)
