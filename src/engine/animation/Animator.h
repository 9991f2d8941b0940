// Plays the named animation states of a template, one at a time. Code starts one by name (which is also how a trigger
// is fired), or sets a parameter and lets the states' conditions choose. Each time its node is switched on, the
// animator begins afresh with the state whose condition holds, or else its default state.
#pragma once

#include "engine/animation/AnimationTrack.h"

#include <map>

namespace brackwell {

// Calls handlers when its state passes a time; by default, the state's end.
struct AnimationEvent {
    std::optional<float> time;
    Event<> call;
};

// A state that plays once holds its last values. One that loops puts back what it changed when it is left.
struct AnimationState {
    // "Active" holds while that parameter is not 0, and "Rating=3" while it has that value.
    struct Condition {
        std::string parameter;
        std::optional<int> value;
    };

    std::string name;
    // Seconds; at least as long as its keys and events.
    float length = 0;
    bool loop = false;
    // Steps with ambient motion, on every few frames alone: for a slow loop that only makes its node look alive.
    bool ambient = false;
    // The state that follows one that plays once.
    std::string next;
    Condition when;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

class Animator : public Component {
public:
    // 0 pauses.
    float speed = 1;
    // How much of the animation shows, from 0 to 1.
    float weight = 1;

    // Starts the state from a fraction of its length, even when it is the current one.
    void play(std::string_view stateName, float cyclePoint = 0);
    // Restarts the current state from a fraction of its length.
    void setCyclePoint(float cyclePoint);
    void stop();

    // False once a state that plays once has ended.
    bool isPlaying() const { return current && !isFinished; }
    // Empty when there is none.
    std::string_view currentState() const;

    void setFlag(const std::string& parameter, bool value) { setInteger(parameter, value ? 1 : 0); }
    void setInteger(const std::string& parameter, int value);
    // Whether the condition of any state reads it.
    bool hasParameter(std::string_view parameter) const;

private:
    DESCRIBED;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void bind();
    AnimationState* find(std::string_view stateName);
    AnimationState* stateByCondition();
    void enterRestingState();
    void enter(AnimationState* state, float cyclePoint);
    // False when showing it has ended or restarted the state.
    bool show(float shownTime);
    bool runUpTo(float endTime);

    std::string defaultState;
    std::vector<AnimationState> states;

    std::map<std::string, int> parameters;
    AnimationState* current = nullptr;
    float time = 0;
    bool isFinished = false;
    bool isBound = false;
    // Grows with each change of state.
    int entryCount = 0;
};

} // namespace brackwell
