// A function to be called later, which is skipped once its owner has been destroyed. Pass one as
// {this, [this](...) {...}} or {this, &Class::method}; a function that captures nothing needs no owner.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace brackwell {

template <class Signature = void()>
class Callback;

// In the owner's place, for a function that must run whatever has been destroyed meanwhile. It must then capture
// only values and Refs.
struct Unowned {};
inline constexpr Unowned UNOWNED;

template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(std::is_invocable_v<F&, Args...> && (std::is_empty_v<F> || std::is_pointer_v<F>))
    Callback(F plainFunction) : function(std::move(plainFunction)) {}

    template <class F>
    Callback(Unowned, F lambda) : function(std::move(lambda)) {}

    template <class Owner, class F>
    Callback(Owner* object, F lambdaOrMethod) : owner(object), hasOwner(true) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            function = [object, lambdaOrMethod](Args... args) {
                return static_cast<Result>((object->*lambdaOrMethod)(std::forward<Args>(args)...));
            };
        } else {
            function = std::move(lambdaOrMethod);
        }
    }

    // Whether a call would reach the function.
    explicit operator bool() const { return function && (!hasOwner || owner); }

    // A call that reaches nothing gives Result's default value.
    Result operator()(Args... args) const {
        if (!*this) {
            return Result();
        }
        // The function may replace this very callback.
        auto running = function;
        return running(std::forward<Args>(args)...);
    }

private:
    std::function<Result(Args...)> function;
    Ref<const Tracked> owner;
    bool hasOwner = false;
};

} // namespace brackwell
