/*
 * Keeps the registry of described classes and answers questions about them by walking from a class
 * to its bases. Schemas are found by C++ type or by name. Lookup, copying and event calls all pass
 * untyped object pointers, which toBase adjusts at each step up, so that a member's functions get
 * the class that declares it.
 */
#include "engine/templates/Schema.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <typeindex>
#include <unordered_map>

namespace brackwell {
namespace {

// byName points into byType, which works because an unordered_map doesn't move its elements when
// it grows. Its keys are views, so class names must live as long as the registry.
struct Registry {
    std::unordered_map<std::type_index, Schema> byType;
    std::unordered_map<std::string_view, const Schema*> byName;
};

Registry& registry() {
    // Created on first use, because schemas are added during static initialisation, whose order
    // across source files isn't fixed.
    static Registry instance;
    return instance;
}

} // namespace

Schema& Schema::add(std::string_view className, const std::type_info& type) {
    Schema& schema = registry().byType[type];
    schema.name = className;
    // On a clash the name keeps its first schema; the new one can still be found by type.
    if (!registry().byName.emplace(className, &schema).second) {
        Log::error("Schema: two classes are described as {0}.", className);
    }
    return schema;
}

const Schema* Schema::named(std::string_view className) {
    const auto entry = registry().byName.find(className);
    return entry == registry().byName.end() ? nullptr : entry->second;
}

const Schema* Schema::ofType(const std::type_info& type) {
    const auto entry = registry().byType.find(type);
    return entry == registry().byType.end() ? nullptr : &entry->second;
}

// A class's own members come first and hide those of its bases. `object` may be null, as
// hasHandler passes it, so toBase must accept null.
template <class Member>
Schema::Found<Member> Schema::find(std::vector<Member> Schema::* list, std::string_view memberName,
                                   void* object) const {
    for (const Member& member : this->*list) {
        if (member.name == memberName) {
            return {&member, object};
        }
    }
    const Schema* parent = base();
    return parent ? parent->find(list, memberName, toBase(object)) : Found<Member>{};
}

Schema::Found<Schema::Field> Schema::findField(std::string_view fieldName, void* object) const {
    return find(&Schema::fields, fieldName, object);
}

Schema::Found<Schema::Records> Schema::findRecords(std::string_view tag, void* object) const {
    return find(&Schema::records, tag, object);
}

Schema::Found<Schema::Handler> Schema::findHandler(std::string_view handlerName, void* object) const {
    return find(&Schema::handlers, handlerName, object);
}

void Schema::copy(void* from, void* to, const Remap& remap) const {
    if (const Schema* parent = base()) {
        parent->copy(toBase(from), toBase(to), remap);
    }
    for (const Field& field : fields) {
        field.copy(field.locate(from), field.locate(to), remap);
    }
    for (const Records& list : records) {
        const Schema* item = ofType(*list.itemType);
        for (size_t i = 0; i < list.count(list.locate(from)); ++i) {
            // itemAt adds the item when i equals the size of the target list, so an empty list
            // grows in step with the source.
            item->copy(list.itemAt(list.locate(from), i), list.itemAt(list.locate(to), i), remap);
        }
    }
}

void EventBinding::call(const EventValue& value) const {
    const Schema* schema = target ? Schema::of(*target) : nullptr;
    // Without a target or a matching handler the call does nothing. An argument written in the
    // template replaces the event's own value.
    if (const auto found =
            schema ? schema->findHandler(handler, Schema::objectOf(*target)) : Schema::Found<Schema::Handler>{}) {
        Scene::guarded([&] { found.member->call(found.object, argument ? EventValue(*argument) : value); });
    }
}

} // namespace brackwell
