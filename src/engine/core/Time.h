// The time of the current frame. It stands still within a frame, and moves only when the scene is stepped.
#pragma once

#include <functional>

namespace brackwell::Time {

// Game time: seconds since the start, in which a long frame or a spell in the background counts as one short step.
float time();
float deltaTime();

// The platform's monotonic clock, in seconds, as it stood when the frame began.
double realTime();

int frameCount();

// Endless motion that is there only to make a screen look alive (a sway, a flicker, drifting dust) steps on every
// third frame alone, all of it on the same frames, so that a screen at rest has a new picture 20 times a second
// rather than 60. It is slow enough that each step moves it by a pixel or two at most, which the eye doesn't tell from
// smooth motion; whatever a touch, a transition or the game moves runs on every frame.
constexpr int AMBIENT_FRAMES = 3;
// Game time as it stood at the last such step.
float ambientTime();
// The game time that the current frame's step covers: none between steps.
float ambientDeltaTime();
// Whether something that last moved on the given frame is still to be taken as on its way, as between the steps of
// ambient motion, so that it isn't drawn afresh at each pause. It comes to rest in a frame between steps, never on
// one: on a step the motion of a part of the screen may have just been held, as the menu's is when a dialog opens,
// and all that moved on the step before would then come to rest in the dialog's first frame.
bool isStillMoving(int movedFrame);

// Holds a part of the screen's ambient motion still while it can't be seen, as the menu's under a dialog: while the
// hold is on, the clock of that motion stands, and when it is off the motion goes on from where it stood. A node
// names the hold over its subtree, and the scene runs each component on the clock of the nearest hold above it.
class AmbientHold {
public:
    // Asked once a frame at most, when something under the hold first wants the time.
    explicit AmbientHold(std::function<bool()> isOn);

    bool isHeld();

private:
    friend float ambientTime();
    friend float ambientDeltaTime();

    void refresh();

    std::function<bool()> isOn;
    int seenFrame = -1;
    double heldSeconds = 0;
    bool held = false;
};

// For the scene: the hold on whose clock the component that runs now moves, or none.
void useAmbientHold(AmbientHold* hold);

// For the scene.
void beginFrame(double realSeconds);
void reset(double realSeconds);

} // namespace brackwell::Time
