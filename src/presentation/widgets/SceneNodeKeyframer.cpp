/*
 * Finds poses by name through an index built on first need, and applies them to the node at once,
 * by tweens, or as a point between two positions. Position and scale are read from the node
 * itself, while the rotation is held here as Euler angles and pushed to the node. A move is made
 * of up to three separate tweens, for position, rotation and scale, each started only if that part
 * differs from the pose.
 */
#include "presentation/widgets/SceneNodeKeyframer.h"

#include "common/math/Geometry.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/templates/Describe.h"

namespace brackwell {

namespace {

// Compares squared lengths, which saves a root: the limit is the square of about 0.00001, and
// anything nearer counts as equal.
bool differ(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) >= 9.9999994e-11f;
}

} // namespace

DESCRIBE(SceneNodeKeyframer::KeyframeData) {
    FIELDS(name, position, rotation, scale, tweenToTime);
}

DESCRIBE(SceneNodeKeyframer) {
    FIELDS(easeType);
    RECORDS("Keyframe", keyFrames);
    HANDLERS(setToKeyframe, tweenToKeyframe);
}

// The template gives the first rotation as the node's own.
void SceneNodeKeyframer::awake() {
    // Going through setRotation also fills lastRotation, so the first update finds nothing to
    // push.
    setRotation(node().localEulerAngles());
    init();
}

void SceneNodeKeyframer::init() {
    // A filled index isn't built again, so a pose added to keyFrames later can't be found by name.
    if (!keyframesDict.empty()) {
        return;
    }
    for (size_t i = 0; i < keyFrames.size(); ++i) {
        // emplace keeps the entry that is already there, so of two poses with one name the first
        // is used.
        if (!keyframesDict.emplace(keyFrames[i].name, i).second) {
            Log::error("SceneNodeKeyframer: {0} has two keyframes named \"{1}\".", node().name, keyFrames[i].name);
        }
    }
}

void SceneNodeKeyframer::update() {
    // Catches a value written straight to the public rotation field, which doesn't reach the node
    // by itself.
    if (!Common::approximately(rotation, lastRotation)) {
        refreshRotation();
    }
}

// The pointer leads into keyFrames, and is good only until poses are added to or removed from that
// vector.
SceneNodeKeyframer::KeyframeData* SceneNodeKeyframer::getKeyframe(const std::string& name) {
    init();
    if (const auto found = keyframesDict.find(name); found != keyframesDict.end()) {
        return &keyFrames.at(found->second);
    }
    Log::warning("SceneNodeKeyframer: {0} has no keyframe \"{1}\".", node().name, name);
    return nullptr;
}

bool SceneNodeKeyframer::isApproximatePosition(const std::string& name) {
    const KeyframeData* pose = getKeyframe(name);
    return pose && Common::approximately(positionOf(node()), pose->position);
}

void SceneNodeKeyframer::setToKeyframe(const std::string& name) {
    if (const KeyframeData* pose = getKeyframe(name)) {
        setPosition(node(), pose->position);
        node().setLocalScale(pose->scale);
        setRotation(pose->rotation);
    }
}

void SceneNodeKeyframer::tweenToKeyframe(const std::string& name) {
    KeyframeData* pose = isApproximatePosition(name) ? nullptr : getKeyframe(name);
    if (!pose) {
        return;
    }
    if (pose->tweenToTime == 0) {
        setToKeyframe(name);
        return;
    }
    const TweenOptions options{.time = pose->tweenToTime, .ease = easeType};
    if (differ(positionOf(node()), pose->position)) {
        Tween::moveTo(node(), pose->position, options);
    }
    // Writes to the stored pose, so the adjusted angles stay there for later calls.
    pose->rotation = Common::verifySafeRotationTweenValues(pose->rotation);
    // The comparison and the tween below both need the adjusted angles, so this comes before them.
    rotation = Common::setRotationToNearestTween(rotation, pose->rotation);
    // Cancelled even when no new turn is needed, or the old one would go on writing its own
    // angles.
    turn.cancel();
    if (differ(rotation, pose->rotation)) {
        // Mixes plain angles, so a turn from 0 to 360 passes through 180, although both ends look
        // the same.
        auto apply = [this, from = rotation, to = pose->rotation](float t) { setRotation(glm::mix(from, to, t)); };
        turn = Tween::value(*this, 0, 1, apply, options);
    }
    if (differ(node().localScale(), pose->scale)) {
        Tween::scaleTo(node(), pose->scale, options);
    }
}

void SceneNodeKeyframer::setPositionBetweenKeyframes(const std::string& name1, const std::string& name2,
                                                     float normalizedAmount) {
    const KeyframeData* first = getKeyframe(name1);
    if (const KeyframeData* second = first ? getKeyframe(name2) : nullptr) {
        // Moves the position alone. Between x 0 and x 200, an amount of 0.25 gives x 50, and one
        // of 1.5 is held at x 200.
        setPosition(node(), glm::mix(first->position, second->position, glm::clamp(normalizedAmount, 0.0f, 1.0f)));
    }
}

float SceneNodeKeyframer::getNormalizedPosition(std::string& name1, std::string& name2,
                                                std::string_view ignoreName) const {
    const Vec3 position = positionOf(node());
    // Each pair comes up in both orders, and the one that starts with the pose listed earlier
    // wins. With A at x 0, B at x 100 and the node at x 25, the answer is A, B and 0.25, not B, A
    // and 0.75.
    for (const KeyframeData& from : keyFrames) {
        for (const KeyframeData& to : keyFrames) {
            // Two poses in one place have no way between them to measure.
            if (from.position != to.position && from.name != ignoreName && to.name != ignoreName &&
                Common::isPointOnLineBetweenPoints(position, from.position, to.position)) {
                name1 = from.name;
                name2 = to.name;
                return Common::InverseLerp(from.position, to.position, position);
            }
        }
    }
    name1.clear();
    name2.clear();
    return 0;
}

void SceneNodeKeyframer::setRotation(Vec3 rot) {
    rotation = rot;
    refreshRotation();
}

void SceneNodeKeyframer::refreshRotation() {
    node().setLocalEulerAngles(rotation);
    // Remembers what the node was given, so that update stays idle until rotation changes again.
    lastRotation = rotation;
}

} // namespace brackwell
