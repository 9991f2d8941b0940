// The small plus sign that flies from destroyed books to the meter that they fed, and shrinks away there.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Image;
class ParticleSystem;

class BenefitPlus : public Component {
public:
    // WILD marks a combo. The others have the numbers of the books' types.
    enum class Type { WILD, FREE, RED, GREEN, BLUE, CYAN, MAGENTA, YELLOW };

    struct Material {
        Sprite sprite;
        Color trailColor = Color::white();
    };

    static constexpr float FLY_TIME = 0.5f;
    static constexpr float SHRINK_TIME = 0.25f;

    void init(Type type);
    Task<> finishFlying();

private:
    DESCRIBED;

    Ref<Image> rend;
    Ref<ParticleSystem> particleTrail;
    // Indexed by Type.
    std::vector<Material> benefitPlusMaterials;
};

} // namespace brackwell
