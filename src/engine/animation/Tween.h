// Moves, scales and turns nodes, or runs a number from one value to another, over game time. A tween is a task of its
// node or component: it can be awaited, goes on while the node is switched off, and ends with its owner.
//
//     co_await Tween::scaleTo(node(), Vec3(1), {.time = 0.25f, .ease = Ease::OUT_BACK});
//
// When its delay is over, a tween starts from where the node then is, and stops any other that moves, scales or
// turns the node as it does. Value tweens run side by side. A tween that is stopped never calls onComplete.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Space.h"

namespace brackwell {

struct TweenOptions {
    // Seconds. With no time and no delay, the tween is over before the call returns.
    float time = 1;
    Ease ease = Ease::OUT_EXPO;
    float delay = 0;
    // Seconds of it that are over before it begins, for one that was held back: its first step is already on its way.
    float elapsed = 0;
    // For positions and angles. The local position of a UI rectangle is here its anchored position.
    Space space = Space::LOCAL;
    Callback<> onComplete = {};
};

namespace Tween {

Task<> moveTo(Node& node, Vec3 position, TweenOptions options);
// These three leave the other axes alone.
Task<> moveTo(Node& node, Vec2 position, TweenOptions options);
Task<> moveY(Node& node, float y, TweenOptions options);
Task<> moveBy(Node& node, Vec3 distance, TweenOptions options);
// Along a smooth curve through the points, starting at the first.
Task<> moveAlong(Node& node, std::vector<Vec3> points, TweenOptions options);

Task<> scaleTo(Node& node, Vec3 scale, TweenOptions options);
// A wobble that dies away, and leaves the scale as it was even when stopped early. The ease is not used.
Task<> punchScale(Node& node, Vec3 amount, TweenOptions options);

// Each angle runs straight to its target, so 0 to 720 is two turns.
Task<> rotateTo(Node& node, Vec3 angles, TweenOptions options);

// `apply` is given `from` at the start and then a value each frame. It may safely capture the owner.
Task<> value(Node& owner, float from, float to, std::function<void(float)> apply, TweenOptions options);
Task<> value(Component& owner, float from, float to, std::function<void(float)> apply, TweenOptions options);

// Both cover the tweens of the node and of its components, waiting ones included, but not those of its children.
void stop(Node& node);
bool isRunning(const Node& node);

} // namespace Tween
} // namespace brackwell
