/*
 * Launches icons that travel to the flyer's landing point, and settles the player's balance as
 * they arrive. flyStatIcons picks a box for the currency, flyIcons clones the icons and starts
 * their tweens, and finishIconFly ends each flight once, whether its tween completes or a cleanup
 * cuts it short. Only the icon with index 0 runs the callback and updates the balance; the others
 * are for show. The clones live in Main's flyingIconLayer, so Main's instance has to exist before
 * anything flies.
 */
#include "shell/flyers/IconFlyer.h"

#include "common/random/Random.h"
#include "engine/Engine.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "online/player/PlayerData.h"
#include "presentation/sound/Sound.h"
#include "shell/Main.h"
#include "shell/flyers/CoinMeterBox.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace brackwell {
namespace {

constexpr float SPREAD_PER_ICON = 50;
constexpr float MAX_SPREAD = 300;
constexpr float DRIFT = 80;
constexpr int DRIFT_STEPS = 5;
constexpr float DEPTH_PER_ICON = 10;
constexpr float PUNCH = 1.2f;

// The icon shoots outwards, slows down, and then gathers speed towards the landing point: each leg of the path takes
// the same time.
std::vector<Vec3> flightPath(const Node& from, int index, int count, Vec2 landing) {
    const float depth = DEPTH_PER_ICON * static_cast<float>(index);
    // One icon gets a spread of 50, three get 150, and from six on it stays at 300.
    const float spread = std::min(SPREAD_PER_ICON * static_cast<float>(count), MAX_SPREAD);
    // Each axis draws its own radius, between a third of the spread and the whole of it.
    Vec2 radii{Common::random(spread / 3, spread), Common::random(spread / 3, spread)};
    const float angle = glm::radians(Common::random(0.f, 360.f));
    const Vec2 direction{std::sin(angle), std::cos(angle)};

    std::vector<Vec3> path{from.localToWorld({0, 0, depth}), from.localToWorld({radii * direction, depth})};
    for (int step = 1; step <= DRIFT_STEPS; ++step) {
        // The push shrinks with each step, which is the slowing down: at full spread the radii
        // grow by 80, 40, about 27, 20 and 16.
        radii += spread / MAX_SPREAD * DRIFT / static_cast<float>(step);
        path.push_back(from.localToWorld({radii * direction, depth}));
    }
    const Vec3 turn = path.back();
    // Legs of 10, 15, 30 and 45 percent of the way make the icon speed up. It keeps the depth of
    // the turning point.
    for (const float share : {0.1f, 0.25f, 0.55f, 1.f}) {
        path.push_back(glm::mix(turn, Vec3(landing, turn.z), share));
    }
    return path;
}

// The last in the tree lies on top: a dialog's own box wins over the top bar's.
CurrencyMeterBox* topmostBox(PlayerStat currency) {
    CurrencyMeterBox* found = nullptr;
    for (CurrencyMeterBox* box : Scene::root().getComponentsInChildren<CurrencyMeterBox>()) {
        // A later match replaces an earlier one, and without a match the result stays null.
        found = box->stat == currency ? box : found;
    }
    return found;
}

} // namespace

DESCRIBE(IconFlyer) {
    FIELDS(landParticles, flyingIconTemplate, icon, flyingSound, landSound, flyTime, iconDelay, doFinishFxForAllIcons);
}

Ref<IconFlyer> IconFlyer::flyStatIcons(const Dictionary& args) {
    CurrencyMeterBox* box = topmostBox(DictionaryExt::getValueWithDefault(args, "currency", PlayerStat::unknown));
    // With no box to fly to, the balance is set at once and null is returned.
    if (!box) {
        PlayerData::setStatBalanceFromArgs(args);
    } else if (auto* coinBox = dynamic_cast<CoinMeterBox*>(box)) {
        coinBox->createFlyingCoins(args);
    } else {
        box->createFlyingIcons(args);
    }
    return box;
}

void IconFlyer::cleanupAllFlyingIcons() {
    const auto found = Scene::root().getComponentsInChildren<IconFlyer>(true);
    // Finishing an icon runs a callback that may destroy other flyers, so the list is copied into
    // Refs and each is checked before use.
    for (const Ref<IconFlyer>& flyer : std::vector<Ref<IconFlyer>>(found.begin(), found.end())) {
        if (flyer) {
            flyer->cleanupFlyingIcons();
        }
    }
}

bool IconFlyer::isAnyFlying() {
    // The layer is shared, so this answers for all flyers at once.
    return Main::instance && Main::instance->flyingIconLayer->childCount() > 0;
}

const Node& IconFlyer::screenCenter() {
    return *Main::instance->flyingIconLayer;
}

void IconFlyer::flyIcons(const Node& from, std::int64_t flyingCount, const Dictionary& args) {
    // Clamped in 64 bits before narrowing, so a huge gain can't overflow the int and a negative
    // one launches nothing.
    const int count = static_cast<int>(std::clamp<std::int64_t>(flyingCount, 0, MAX_FLYING_ICONS));
    if (count > 0 && !flyingSound.empty()) {
        Sound::play(flyingSound);
    }
    for (int index = 0; index < count; ++index) {
        std::vector<Vec3> path = flightPath(from, index, count, Vec2(landParticles->node().worldPosition()));
        Node& flying = Templates::clone(*flyingIconTemplate, *Main::instance->flyingIconLayer);
        flying.setWorldPosition(path.front());
        flying.setActive(true);
        const int id = ++lastItemId;
        flyingItems.push_back({.id = id, .iconObject = &flying, .args = args, .isFirst = index == 0});
        // The icons set off together, but each takes iconDelay longer than the one before: with a
        // flyTime of 1 and a delay of 0.1, index 3 lands after 1.3 seconds.
        Tween::moveAlong(flying, std::move(path),
                         {.time = flyTime + static_cast<float>(index) * iconDelay,
                          .ease = Ease::LINEAR,
                          .space = Space::WORLD,
                          .onComplete = {this, [this, id] { finishIconFly(id); }}});
    }
}

void IconFlyer::finishIconFly(int id) {
    const auto landed = std::ranges::find(flyingItems, id, &FlyingItem::id);
    // An icon that a cleanup has already finished is no longer listed, so a late tween ends here
    // without paying out twice.
    if (landed == flyingItems.end()) {
        return;
    }
    // Taken off the list before anything else runs, since the callback may launch or clean up
    // icons and so change the list.
    const FlyingItem item = std::move(*landed);
    flyingItems.erase(landed);
    if (item.iconObject) {
        item.iconObject->destroy();
    }
    if (item.isFirst || doFinishFxForAllIcons) {
        doFinishFx(item.args);
    }
    if (item.isFirst) {
        DictionaryExt::getValueWithDefault(item.args, "finishCallback", FinishCallback())(item.args);
        PlayerData::setStatBalanceFromArgs(item.args);
    }
}

void IconFlyer::doFinishFx(const Dictionary& /*args*/) {
    if (!landSound.empty()) {
        Sound::play(landSound);
    }
    landParticles->play();
    Tween::punchScale(*icon, Vec3(PUNCH), {.time = 1});
}

void IconFlyer::cleanupFlyingIcons() {
    // Each pass removes the front item, so the loop ends unless callbacks keep launching more. The
    // balance and callbacks are dealt with as in a normal landing.
    while (!flyingItems.empty()) {
        finishIconFly(flyingItems.front().id);
    }
}

Task<> IconFlyer::waitForAllFinishedFlying() {
    // Waits for this flyer's icons only, unlike isAnyFlying.
    co_await waitUntil([this] { return flyingItems.empty(); });
}

// What was on its way is the player's all the same.
void IconFlyer::onDestroy() {
    if (!Engine::isQuitting()) {
        cleanupFlyingIcons();
    }
}

} // namespace brackwell
