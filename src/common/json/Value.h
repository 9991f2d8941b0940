// One value of any copyable type, or null: what a Dictionary holds and what JSON is written from. Every kind of
// text is stored as a std::string, an empty std::optional as null, and everything else as the type that it has.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace brackwell {

class Dictionary;
class JSON;
class Value;
template <class T>
class Ref;

using ValueList = std::vector<Value>;

namespace detail {

template <class T, template <class> class Template>
inline constexpr bool IS_INSTANCE = false;
template <class T, template <class> class Template>
inline constexpr bool IS_INSTANCE<Template<T>, Template> = true;

template <class T>
concept RecordPointer = std::is_pointer_v<T> || IS_INSTANCE<T, std::shared_ptr> || IS_INSTANCE<T, Ref>;

// Sizes, characters and the like must be cast to int or int64_t, since a read would never find them.
template <class T>
concept OddInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && (std::is_unsigned_v<T> || sizeof(T) < 4);

template <class T>
concept Map = requires(const T& map) { map.begin()->second; };
template <class T>
concept List = !Map<T> && requires(const T& list) {
    list.begin();
    typename T::value_type;
} && !OddInteger<typename T::value_type>;

} // namespace detail

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    Value(bool flag);
    Value(int number);
    Value(long number);
    Value(long long number);
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Dictionary map);
    Value(ValueList list);
    Value(JSON document);
    template <detail::OddInteger T>
    Value(T) = delete;

    template <class T>
    Value(std::optional<T> maybe) : Value(maybe ? Value(std::move(*maybe)) : Value()) {}

    template <class T>
        requires(!std::is_arithmetic_v<T> && !std::is_same_v<T, char*>)
    Value(T object) : stored(std::in_place_type<T>, std::move(object)), traits(&TRAITS<T>) {}

    bool isNull() const { return !stored.has_value(); }
    const std::type_info& type() const { return stored.type(); }

    // Null unless the value has exactly this type.
    template <class T>
    const T* getIf() const {
        return std::any_cast<T>(&stored);
    }

    // The value as a T, by the rules of DictionaryExt::getValueWithDefault.
    template <class T>
    std::optional<T> as() const;

    // The members of a Dictionary, a valid document or any other map; otherwise null.
    std::shared_ptr<Dictionary> members() const;
    // The elements of any kind of list; otherwise null.
    std::shared_ptr<const ValueList> elements() const;

private:
    // What can be done with the stored type without naming it. Each is null where it doesn't apply.
    struct Traits {
        int (*enumNumber)(const Value&) = nullptr;
        ValueList (*elements)(const Value&) = nullptr;
        ValueList (*keysAndValues)(const Value&) = nullptr;
        // Catching the thrown pointer is the one way to convert to a base class from a type that was erased.
        void (*throwPointer)(const Value&, std::shared_ptr<const void>& owner) = nullptr;
    };

    template <class T>
    static constexpr Traits describe();
    template <class T>
    static constexpr Traits TRAITS = describe<T>();

    template <class Pointer>
    std::optional<Pointer> asBasePointer() const;
    std::optional<int> asNumber() const;

    std::any stored;
    const Traits* traits = nullptr;
};

template <class T>
constexpr Value::Traits Value::describe() {
    Traits result;
    if constexpr (std::is_enum_v<T>) {
        result.enumNumber = [](const Value& value) { return static_cast<int>(*value.getIf<T>()); };
    } else if constexpr (detail::RecordPointer<T>) {
        if constexpr (requires(T pointer) { sizeof(*pointer); }) {
            result.throwPointer = [](const Value& value, std::shared_ptr<const void>& owner) {
                const T& pointer = *value.getIf<T>();
                if constexpr (detail::IS_INSTANCE<T, std::shared_ptr>) {
                    owner = pointer;
                }
                throw pointer ? &*pointer : nullptr;
            };
        }
    } else if constexpr (detail::Map<T>) {
        result.keysAndValues = [](const Value& value) {
            ValueList flat;
            for (const auto& entry : *value.getIf<T>()) {
                flat.push_back(Value(entry.first));
                flat.push_back(Value(entry.second));
            }
            return flat;
        };
    } else if constexpr (detail::List<T>) {
        result.elements = [](const Value& value) {
            ValueList list;
            for (const typename T::value_type& element : *value.getIf<T>()) {
                list.push_back(Value(element));
            }
            return list;
        };
    }
    return result;
}

template <class T>
std::optional<T> Value::as() const {
    if constexpr (std::is_same_v<T, Value>) {
        return std::make_optional<Value>(*this);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        const std::optional<int> number = asNumber();
        return number ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
    } else if constexpr (std::is_same_v<T, Dictionary>) {
        const std::shared_ptr<T> map = members();
        return map ? std::optional<T>(*map) : std::nullopt;
    } else if constexpr (std::is_same_v<T, ValueList>) {
        const std::shared_ptr<const T> list = elements();
        return list ? std::optional<T>(*list) : std::nullopt;
    } else if constexpr (detail::IS_INSTANCE<T, std::optional>) {
        const T inner = isNull() ? T() : as<typename T::value_type>();
        return inner || isNull() ? std::optional<T>(std::in_place, inner) : std::nullopt;
    } else {
        if (const T* exact = getIf<T>()) {
            return *exact;
        }
        // Null is a value of its own for texts, lists, documents, records and callbacks: their empty one.
        constexpr bool CAN_BE_EMPTY = std::is_pointer_v<T> || !std::is_trivially_copyable_v<T>;
        if constexpr (CAN_BE_EMPTY && std::is_default_constructible_v<T>) {
            if (isNull()) {
                return T();
            }
        }
        if constexpr (detail::RecordPointer<T>) {
            return asBasePointer<T>();
        } else {
            return std::nullopt;
        }
    }
}

template <class Pointer>
std::optional<Pointer> Value::asBasePointer() const {
    if constexpr (requires(Pointer pointer) { sizeof(*pointer); }) {
        using Record = std::remove_reference_t<decltype(*std::declval<Pointer>())>;
        std::shared_ptr<const void> owner;
        try {
            if (traits && traits->throwPointer) {
                traits->throwPointer(*this, owner);
            }
        } catch (Record* record) {
            if constexpr (!detail::IS_INSTANCE<Pointer, std::shared_ptr>) {
                return Pointer(record);
            } else if (owner || !record) {
                return Pointer(owner, record);
            }
        } catch (const volatile void*) {
            return std::nullopt; // a record of an unrelated class
        }
    }
    return std::nullopt;
}

} // namespace brackwell
