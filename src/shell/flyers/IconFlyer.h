// Something that rewards fly into. Icons burst from the middle of the screen and land on it one after another, and the
// balance changes as the first one does. A flight is described by a map with "currency", "prize", "balance" and,
// optionally, a "finishCallback" of the type FinishCallback.
#pragma once

#include "common/json/Dictionary.h"
#include "engine/scene/Component.h"
#include "presentation/sound/SoundName.h"

namespace brackwell {

class ParticleSystem;

class IconFlyer : public Component {
public:
    static constexpr int MAX_FLYING_ICONS = 30;

    using FinishCallback = Callback<void(const Dictionary& args)>;

    // Flies into the topmost box of that currency. With none on the screen, it sets the balance and gives null.
    static Ref<IconFlyer> flyStatIcons(const Dictionary& args);
    // Lands every icon of every flyer at once.
    static void cleanupAllFlyingIcons();
    static bool isAnyFlying();

    void flyIcons(const Node& from, std::int64_t flyingCount, const Dictionary& args = {});
    void cleanupFlyingIcons();
    Task<> waitForAllFinishedFlying();

protected:
    void onDestroy() override;
    virtual void doFinishFx(const Dictionary& args);
    static const Node& screenCenter();

private:
    DESCRIBED;

    struct FlyingItem {
        int id = 0;
        Ref<Node> iconObject;
        Dictionary args;
        bool isFirst = false;
    };

    void finishIconFly(int id);

    Ref<ParticleSystem> landParticles;
    Ref<Node> flyingIconTemplate;
    Ref<Node> icon;
    SoundName flyingSound{"Flying Icon"};
    SoundName landSound;
    float flyTime = 1;
    float iconDelay = 0.125f;
    bool doFinishFxForAllIcons = false;

    std::vector<FlyingItem> flyingItems;
    int lastItemId = 0;
};

} // namespace brackwell
