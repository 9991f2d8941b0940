/*
 * Runs each tween as a coroutine that hands the eased progress to a step function once a frame.
 * The public functions describe a motion by the channels it claims and a function that reads its
 * starting values; launch() registers it and run() drives it. A list shared by all tweens lets a
 * new one halt those that claim the same channels of its node. The order matters: after the delay,
 * clashing tweens are halted first, and only then are the starting values read.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/SmoothPath.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brackwell::Tween {
namespace {

// What a tween changes. Two tweens of one node can't share any of these.
enum Channel : unsigned { NONE = 0, X = 1, Y = 2, Z = 4, POSITION = X | Y | Z, SCALE = 8, ROTATION = 16 };

// The same allowance as waitSeconds makes, so that a tween is over when a wait of its length is.
constexpr double TIME_TOLERANCE = 1e-5;

// Called with the eased progress.
using Step = std::function<void(float)>;

struct Running {
    Ref<Node> node;
    Task<> task;
    // None while the tween is delayed.
    unsigned channels = NONE;
    bool isOver = false;
    bool undoesWhenStopped = false;
    Step step;
};

struct Motion {
    unsigned channels = NONE;
    // Reads the starting values, once the delay is over.
    std::function<Step()> begin;
    bool undoesWhenStopped = false;
};

// Tweens that are over stay listed until the next launch clears them, so those who search the list
// ask isLive() too.
std::vector<std::shared_ptr<Running>>& runningTweens() {
    static std::vector<std::shared_ptr<Running>> tweens;
    return tweens;
}

// Only halt() and a run to the end set isOver; a task that ends otherwise, as with its owner,
// shows in isDone() alone.
bool isLive(const Running& tween) {
    return !tween.isOver && !tween.task.isDone();
}

void halt(Running& tween) {
    // Set first, so that a tween halted from within its own last step skips onComplete.
    tween.isOver = true;
    tween.task.cancel();
    // False until the delay is over, so a waiting tween, which has no step yet, isn't asked to
    // undo one.
    if (tween.undoesWhenStopped) {
        tween.step(0);
    }
}

// The channels are bits: a moveY (2) halts a move of all axes (7) but not a scaling (8). A waiting
// tween still has NONE and is passed over, which also keeps run() from halting its own tween here.
void haltClashing(const Node* node, unsigned channels) {
    for (const auto& tween : runningTweens()) {
        if (tween->node == node && (tween->channels & channels) != 0 && isLive(*tween)) {
            halt(*tween);
        }
    }
}

Task<> run(Tracked& owner, std::shared_ptr<Running> tween, Motion motion, TweenOptions options) {
    if (options.delay > 0) {
        co_await waitSeconds(options.delay);
    }
    haltClashing(tween->node, motion.channels);
    tween->channels = motion.channels;
    tween->step = motion.begin();
    tween->undoesWhenStopped = motion.undoesWhenStopped;

    // A time of 0 skips the loop, and with it the division.
    for (double elapsed = options.elapsed; elapsed < options.time - TIME_TOLERANCE; elapsed += Time::deltaTime()) {
        tween->step(eased(options.ease, static_cast<float>(elapsed / options.time)));
        co_await nextFrame();
    }
    // The end is a plain 1 that bypasses the ease, so the target is met exactly however the frames
    // fell.
    tween->step(1);
    // The last step may itself have stopped the tween or destroyed its owner.
    if (!std::exchange(tween->isOver, true) && owner.isAlive()) {
        options.onComplete();
    }
}

Task<> launch(Tracked& owner, Node& node, Motion motion, TweenOptions options) {
    if (!owner.isAlive()) {
        return {};
    }
    const auto tween = std::make_shared<Running>();
    // Must be set before run(), which without a delay looks for clashes on this node at once.
    tween->node = &node;
    tween->task = run(owner, tween, std::move(motion), std::move(options));
    std::erase_if(runningTweens(), [](const auto& earlier) { return !isLive(*earlier); });
    runningTweens().push_back(tween);
    return tween->task;
}

Task<> moveAxes(Node& node, unsigned axes, Vec3 target, TweenOptions options) {
    auto begin = [&node, axes, target, space = options.space]() -> Step {
        return [=, &node, from = positionOf(node, space)](float t) {
            const glm::bvec3 isMoved((axes & X) != 0, (axes & Y) != 0, (axes & Z) != 0);
            // Reads the present position at each step and replaces the claimed axes alone, so a
            // tween of X and Y can run beside one of Z.
            setPosition(node, glm::mix(positionOf(node, space), glm::mix(from, target, t), isMoved), space);
        };
    };
    return launch(node, node, {axes, begin}, std::move(options));
}

Motion valueMotion(float from, float to, std::function<void(float)> apply) {
    return {NONE, [=]() -> Step { return [=](float t) { apply(std::lerp(from, to, t)); }; }};
}

// A sine that swings once in 0.3 of the tween, under a factor that halves with every tenth: about
// 0.59 at t = 0.075, and -0.21 at 0.225. It is 0 at t = 0, which undoing relies on, and is forced
// to 0 at the end, where the formula would leave a trace.
float punchAt(float t) {
    constexpr float PERIOD = 0.3f;
    return t >= 1 ? 0 : std::exp2(-10 * t) * std::sin(t * 2 * std::numbers::pi_v<float> / PERIOD);
}

} // namespace

Task<> moveTo(Node& node, Vec3 position, TweenOptions options) {
    return moveAxes(node, POSITION, position, std::move(options));
}

Task<> moveTo(Node& node, Vec2 position, TweenOptions options) {
    return moveAxes(node, X | Y, {position, 0}, std::move(options));
}

Task<> moveY(Node& node, float y, TweenOptions options) {
    return moveAxes(node, Y, {0, y, 0}, std::move(options));
}

Task<> moveBy(Node& node, Vec3 distance, TweenOptions options) {
    auto begin = [&node, distance, space = options.space]() -> Step {
        return [=, &node, from = positionOf(node, space)](float t) { setPosition(node, from + distance * t, space); };
    };
    return launch(node, node, {POSITION, begin}, std::move(options));
}

Task<> moveAlong(Node& node, std::vector<Vec3> points, TweenOptions options) {
    // pointOnSmoothPath() needs a point. With none given, the tween holds the node where it stood
    // at the time of the call.
    if (points.empty()) {
        points.push_back(positionOf(node, options.space));
    }
    auto begin = [&node, points = std::move(points), space = options.space]() -> Step {
        return [=, &node](float t) { setPosition(node, pointOnSmoothPath(points, t), space); };
    };
    return launch(node, node, {POSITION, begin}, std::move(options));
}

Task<> scaleTo(Node& node, Vec3 scale, TweenOptions options) {
    auto begin = [&node, scale]() -> Step {
        return [&node, scale, from = node.localScale()](float t) { node.setLocalScale(glm::mix(from, scale, t)); };
    };
    return launch(node, node, {SCALE, begin}, std::move(options));
}

// A second punch halts the first, which puts the scale back before the second reads it as its
// rest, so repeated punches don't add up.
Task<> punchScale(Node& node, Vec3 amount, TweenOptions options) {
    auto begin = [&node, amount]() -> Step {
        return [&node, amount, rest = node.localScale()](float t) { node.setLocalScale(rest + amount * punchAt(t)); };
    };
    options.ease = Ease::LINEAR;
    return launch(node, node, {.channels = SCALE, .begin = begin, .undoesWhenStopped = true}, std::move(options));
}

Task<> rotateTo(Node& node, Vec3 angles, TweenOptions options) {
    auto begin = [&node, angles, isWorld = options.space == Space::WORLD]() -> Step {
        return [=, &node, from = isWorld ? node.worldEulerAngles() : node.localEulerAngles()](float t) {
            const Vec3 now = glm::mix(from, angles, t);
            isWorld ? node.setWorldEulerAngles(now) : node.setLocalEulerAngles(now);
        };
    };
    return launch(node, node, {ROTATION, begin}, std::move(options));
}

Task<> value(Node& owner, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    return launch(owner, owner, valueMotion(from, to, std::move(apply)), std::move(options));
}

Task<> value(Component& owner, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    // The component decides how long the tween lives, while its node is recorded so that stop()
    // and isRunning() find it.
    return launch(owner, owner.node(), valueMotion(from, to, std::move(apply)), std::move(options));
}

void stop(Node& node) {
    for (const auto& tween : runningTweens()) {
        if (tween->node == &node && isLive(*tween)) {
            halt(*tween);
        }
    }
}

bool isRunning(const Node& node) {
    return std::ranges::any_of(runningTweens(),
                               [&](const auto& tween) { return tween->node == &node && isLive(*tween); });
}

} // namespace brackwell::Tween
