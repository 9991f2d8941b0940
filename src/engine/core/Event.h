// Something that a component announces, such as a button's click. A template binds it to named handlers
// (onClick="okClicked"), and code may add listeners of its own.
#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brackwell {

class Component;

// What an event can hand to a handler.
using EventValue = std::variant<std::monostate, bool, int, float, std::string>;

// One handler as a template names it. An argument written in the template takes the place of the event's value.
struct EventBinding {
    Ref<Component> target;
    std::string handler;
    std::optional<std::string> argument;

    void call(const EventValue& value) const;
};

template <class... Args>
class Event {
public:
    std::vector<EventBinding> bindings;

    void add(Callback<void(Args...)> listener) {
        std::erase_if(listeners, [](const auto& earlier) { return !earlier; });
        listeners.push_back(std::move(listener));
    }

    void operator()(Args... args) const {
        for (const EventBinding& binding : bindings) {
            if constexpr (requires { EventValue{args...}; }) {
                binding.call(EventValue{args...});
            } else {
                binding.call({});
            }
        }
        for (const auto& listener : std::vector(listeners)) {
            listener(args...);
        }
    }

private:
    std::vector<Callback<void(Args...)>> listeners;
};

} // namespace brackwell
