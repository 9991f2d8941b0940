// What templates know about one class: its name, its fields, its lists of records and its handlers. Schemas are
// filled by DESCRIBE blocks before main runs.
#pragma once

#include "engine/templates/FieldCodec.h"

#include <typeinfo>

namespace brackwell {

class Schema {
public:
    // Objects are passed as pointers to the schema's own class.
    using Locate = void* (*)(void* object);
    using Copy = void (*)(const void* from, void* to, const Remap& remap);

    struct Field {
        std::string_view name;
        Locate locate;
        void (*parse)(void* value, std::string_view text, const FieldContext& context);
        Copy copy;
    };

    // A vector of described values, written as child elements named `name`.
    struct Records {
        std::string_view name;
        Locate locate;
        const std::type_info* itemType;
        size_t (*count)(const void* list);
        // Adds the item when `index` is the list's size.
        void* (*itemAt)(void* list, size_t index);
    };

    struct Handler {
        std::string_view name;
        void (*call)(void* object, const EventValue& value);
    };

    // A member of this class or of a base, with the object seen as the class that declares it.
    template <class Member>
    struct Found {
        const Member* member = nullptr;
        void* object = nullptr;
        explicit operator bool() const { return member != nullptr; }
    };

    std::string_view name;
    // Null for an abstract class and for a record.
    std::unique_ptr<Component> (*create)() = nullptr;
    const std::type_info* baseType = nullptr;
    Locate toBase = nullptr;
    std::vector<Field> fields;
    std::vector<Records> records;
    std::vector<Handler> handlers;

    static Schema& add(std::string_view className, const std::type_info& type);
    static const Schema* named(std::string_view className);
    static const Schema* ofType(const std::type_info& type);
    static const Schema* of(const Component& component) { return ofType(typeid(component)); }
    static void* objectOf(const Component& component) {
        return dynamic_cast<void*>(const_cast<Component*>(&component));
    }

    Found<Field> findField(std::string_view fieldName, void* object) const;
    Found<Records> findRecords(std::string_view tag, void* object) const;
    Found<Handler> findHandler(std::string_view handlerName, void* object) const;
    bool hasHandler(std::string_view handlerName) const { return bool(findHandler(handlerName, nullptr)); }

    void copy(void* from, void* to, const Remap& remap) const;

private:
    template <class Member>
    Found<Member> find(std::vector<Member> Schema::* list, std::string_view memberName, void* object) const;
    const Schema* base() const { return baseType ? ofType(*baseType) : nullptr; }
};

} // namespace brackwell
