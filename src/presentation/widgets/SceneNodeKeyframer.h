// Gives its node a list of named poses, and puts it at one, moves it to one, or places it between two. It keeps the
// rotation as angles of its own, so that a move can pass through a full turn.
#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

#include <map>

namespace brackwell {

class SceneNodeKeyframer : public Component {
public:
    // All local. The position of a UI rectangle is its anchored position.
    struct KeyframeData {
        std::string name;
        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
        // 0 makes a move to this pose a jump.
        float tweenToTime = 1;
    };

    Vec3 rotation{0};
    Ease easeType = Ease::IN_OUT_QUAD;
    std::vector<KeyframeData> keyFrames;

    // Indexes the poses by name, the first time that it is called.
    void init();
    // Null, with a warning, for an unknown name.
    KeyframeData* getKeyframe(const std::string& name);
    bool isApproximatePosition(const std::string& name);

    void setToKeyframe(const std::string& name);
    // Does nothing when the node already stands at the pose's position, whatever its rotation and scale.
    void tweenToKeyframe(const std::string& name);
    void setPositionBetweenKeyframes(const std::string& name1, const std::string& name2, float normalizedAmount);
    // Names the first two poses between which the node stands, and says how far along it is. Otherwise 0 and no names.
    float getNormalizedPosition(std::string& name1, std::string& name2, std::string_view ignoreName = "") const;

    void setRotation(Vec3 rot);
    void refreshRotation();

private:
    void awake() override;
    void update() override;

    Vec3 lastRotation{0};
    // Places in keyFrames.
    std::map<std::string, size_t> keyframesDict;
    Task<> turn;
};

} // namespace brackwell
