/*
 * Drives the current state's tracks and events from update(). Playing a state, a parameter that
 * changes the choice, and switching the node on or off all lead to enter(), which puts back what a
 * loop changed, notes the node's values and shows the new state at once. Setters and event
 * handlers may call back into the animator in the middle of a step. Each entry therefore raises
 * entryCount, and show() and runUpTo() return false when it has moved, after which their caller
 * must leave the state alone.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/Describe.h"

#include <algorithm>
#include <cmath>

namespace brackwell {

template <>
struct FieldCodec<AnimationState::Condition> {
    static AnimationState::Condition parse(std::string_view text, const FieldContext& context) {
        const size_t equals = text.find('=');
        // Without an equals sign, the whole text is the parameter and the value stays empty, which
        // stateByCondition() takes as "not 0".
        AnimationState::Condition condition{std::string(text.substr(0, equals)), std::nullopt};
        if (equals != std::string_view::npos) {
            condition.value = FieldCodec<int>::parse(text.substr(equals + 1), context);
        }
        return condition;
    }
};

DESCRIBE(AnimationEvent) {
    FIELDS(time, call);
}

DESCRIBE(AnimationState) {
    FIELDS(name, length, loop, ambient, next, when);
    RECORDS("Track", tracks);
    RECORDS("Event", events);
}

DESCRIBE(Animator) {
    FIELDS(defaultState, speed, weight);
    RECORDS("State", states);
}

void Animator::play(std::string_view stateName, float cyclePoint) {
    if (AnimationState* state = find(stateName)) {
        enter(state, cyclePoint);
    }
}

void Animator::setCyclePoint(float cyclePoint) {
    if (!current) {
        enterRestingState();
    }
    enter(current, cyclePoint);
}

void Animator::stop() {
    enter(nullptr, 0);
}

std::string_view Animator::currentState() const {
    return current ? std::string_view(current->name) : std::string_view();
}

void Animator::setInteger(const std::string& parameter, int value) {
    const AnimationState* before = stateByCondition();
    parameters[parameter] = value;
    // A parameter that leaves the choice as it was doesn't restart anything. If nothing plays and
    // the node is off, the value is just stored, and onEnable() picks the state later.
    if (stateByCondition() != before && (current || isActiveAndEnabled())) {
        enterRestingState();
    }
}

bool Animator::hasParameter(std::string_view parameter) const {
    return !parameter.empty() &&
           std::ranges::any_of(states, [&](const AnimationState& state) { return state.when.parameter == parameter; });
}

void Animator::awake() {
    bind();
}

void Animator::onEnable() {
    // Code may have played a state before the node was switched on; that one is kept.
    if (!current) {
        enterRestingState();
    }
}

void Animator::onDisable() {
    stop();
}

void Animator::update() {
    if (!isPlaying() || speed <= 0) {
        return;
    }
    const float step = current->ambient ? Time::ambientDeltaTime() : Time::deltaTime();
    if (current->ambient && step <= 0) {
        return;
    }
    float endTime = time + step * speed;
    if (current->loop && current->length > 0 && endTime > current->length) {
        // With length 2, time 1.9 and a step of 0.3, endTime 2.2 becomes 0.2: the cycle first runs
        // out to 2, so that events near its end are called, and then goes on from 0 to 0.2.
        endTime = std::fmod(endTime, current->length);
        if (!runUpTo(current->length)) {
            return;
        }
        time = 0;
    }
    // The order matters: once runUpTo() returns false, current may be null or another state.
    if (runUpTo(std::min(endTime, current->length)) && !current->loop && time >= current->length) {
        // Set before the next state is played, since enter() clears it; the other way round, the
        // new state would count as finished.
        isFinished = true;
        if (!current->next.empty()) {
            play(current->next);
        }
    }
}

// Also called before the animator wakes, since code may play a state on a node that it has yet to switch on.
void Animator::bind() {
    if (std::exchange(isBound, true)) {
        return;
    }
    for (AnimationState& state : states) {
        for (AnimationTrack& track : state.tracks) {
            track.bind(node());
            state.length = std::max(state.length, track.length());
        }
        for (const AnimationEvent& event : state.events) {
            // An event without a time falls at the state's end, wherever that turns out to be, so
            // it adds nothing to the length.
            state.length = std::max(state.length, event.time.value_or(0));
        }
    }
}

AnimationState* Animator::find(std::string_view stateName) {
    const auto state = std::ranges::find(states, stateName, &AnimationState::name);
    // An unknown name leaves the current state running when it comes from play(), but leaves none
    // when it is the default state.
    if (state == states.end()) {
        Log::error("Animator: {0} has no state \"{1}\".", node().name, stateName);
        return nullptr;
    }
    return &*state;
}

AnimationState* Animator::stateByCondition() {
    for (AnimationState& state : states) {
        if (!state.when.parameter.empty()) {
            // A parameter that was never set reads as 0, so a condition such as "Rating=0" holds
            // from the start. The first state in order whose condition holds wins.
            const int value = parameters[state.when.parameter];
            if (state.when.value ? value == *state.when.value : value != 0) {
                return &state;
            }
        }
    }
    return nullptr;
}

void Animator::enterRestingState() {
    AnimationState* state = stateByCondition();
    enter(state || defaultState.empty() ? state : find(defaultState), 0);
}

void Animator::enter(AnimationState* state, float cyclePoint) {
    bind();
    ++entryCount;
    // current is cleared before the tracks are put back, as that may switch the node off, and the
    // stop() that follows must not find the same state to restore again.
    if (AnimationState* left = std::exchange(current, nullptr); left && left->loop) {
        std::ranges::for_each(left->tracks, &AnimationTrack::restore);
    }
    current = state;
    isFinished = false;
    if (state) {
        // Comes after the old loop is put back, so that its motion isn't noted as the node's own
        // values.
        std::ranges::for_each(state->tracks, &AnimationTrack::remember);
        time = std::clamp(cyclePoint, 0.0f, 1.0f) * state->length;
        show(time);
    }
}

bool Animator::show(float shownTime) {
    // The count is compared and not the state, since entering the same state again must also end
    // this pass.
    const int entry = entryCount;
    return std::ranges::all_of(current->tracks, [&](AnimationTrack& track) {
        track.apply(shownTime, weight);
        return entry == entryCount;
    });
}

// An event belongs to the step that leaves its time behind, but for one at the very end, which no step leaves.
bool Animator::runUpTo(float endTime) {
    const int entry = entryCount;
    const AnimationState& state = *current;
    // time moves on before tracks and events run, so that a state entered by one of them keeps the
    // time that enter() gave it.
    const float startTime = std::exchange(time, endTime);
    if (!show(endTime)) {
        return false;
    }
    return std::ranges::all_of(state.events, [&](const AnimationEvent& event) {
        const float due = event.time.value_or(state.length);
        // A step from 0.4 to 0.5 leaves an event at 0.5 to the next step, unless the state ends
        // there. A loop that stopped exactly at its end starts its next step there, and the second
        // test keeps its end event from being called twice. A state of length 0 that plays once
        // still gets its call.
        const bool reachesEnd = endTime >= state.length && (startTime < endTime || !state.loop);
        if (due >= startTime && (due < endTime || reachesEnd)) {
            event.call();
        }
        return entry == entryCount;
    });
}

} // namespace brackwell
