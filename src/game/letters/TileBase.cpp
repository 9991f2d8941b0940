/*
 * Moves a tile to a rack slot and shows its height on the way. placeOnRack() notes the rack and
 * slot, makes the tile a child of the rack, lifts its drawing order and starts a tween along the
 * path, with a spin if asked. When that tween completes, makeCallbackAfterFly() puts the drawing
 * order back and hands the tile to the caller's callback. Apart from this, lateUpdate() derives
 * the size of the body from the node's depth in each frame, so the flight never sets a scale.
 */
#include "game/letters/TileBase.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SortingGroup.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "game/letters/Rack.h"

namespace brackwell {

namespace {

// A letter tile rests this much nearer to the viewer than its slot.
constexpr float RESTING_Z_DIFF = 50;
// Shares of the flight's time.
constexpr float SPIN_START = 0.2f;
// With no delay, a flight of one second spins from 0.2 to 0.95 seconds, so the tile is upright
// just before it lands.
constexpr float SPIN_LENGTH = 0.75f;
// The share of the way to its proper size that the body covers in a second, at first.
constexpr float GROWTH_RATE = 18;

} // namespace

DESCRIBE(TileBase) {
    FIELDS(sorting, liftedOrder, body, flightGrowth);
}

// A smaller z is nearer to the viewer: between two ends at z 0, the default middle point lies at
// -200. A bonus passes through x 0 at the height of its goal, wherever it starts. A fast flight is
// a straight line, without the pull.
std::vector<Vec3> TileBase::createFlyPath(Vec3 start, Vec3 end, bool isFastFly, float flyZDiff, bool isBonus) {
    if (isFastFly) {
        return {start, end};
    }
    Vec3 middle = (start + end) / 2.0f;
    middle.z -= flyZDiff == -1 ? FLY_Z_DIFF : flyZDiff;
    if (isBonus) {
        middle.x = 0;
        middle.y = end.y;
    }
    return {start, middle, end};
}

void TileBase::awake() {
    // The order to return to on landing, so it has to be read before the first lift().
    restingOrder = sorting->order;
}

void TileBase::placeOnRack(Rack* newRack, int slot, std::string_view rotationAxis, bool isFastFly, float flyDelay,
                           LandingCallback finishFlyingCallback, bool isBonus) {
    if (!newRack) {
        Log::warning("TileBase.placeOnRack() called with null rack.");
        return;
    }
    rack = newRack;
    rackSlot = slot;

    // The flight is in the rack's own space, so that it still ends on the slot if the screen changes its shape.
    const Vec3 start = node().worldPosition();
    const Vec3 end = rack->slots.at(slot)->node().localToWorld({0, 0, isBonus ? 0 : -RESTING_Z_DIFF});
    std::vector<Vec3> path = createFlyPath(start, end, isFastFly, -1, isBonus);
    for (Vec3& point : path) {
        point = rack->node().worldToLocal(point);
    }
    node().setParent(rack->node());
    // The change of parent must not move the tile on the screen, so it is put back where it was.
    node().setWorldPosition(start);
    lift();

    const float flyTime = isFastFly ? FAST_FLY_TIME : FLY_TIME;
    Tween::moveAlong(
        node(), std::move(path),
        {.time = flyTime + flyDelay,
         .ease = Ease::IN_OUT_QUAD,
         .onComplete = {this, [this, finishFlyingCallback] { makeCallbackAfterFly(finishFlyingCallback); }}});
    if (!rotationAxis.empty() && !isFastFly) {
        rotateDuringFly(rotationAxis, flyDelay, flyTime);
    }
}

void TileBase::removeFromRack() {
    // Another tile may have taken the slot since, and its place must not be cleared.
    if (rack && rack->tileAt(rackSlot) == this) {
        rack->slots[rackSlot]->letterTile = nullptr;
    }
    rack = nullptr;
}

void TileBase::lift() {
    sorting->order = liftedOrder;
}

bool TileBase::isFlying() const {
    return Tween::isRunning(node());
}

void TileBase::stopFlying() {
    Tween::stop(node());
    node().setLocalEulerAngles(Vec3(0));
}

Node& TileBase::leavePicture(Node& parent) const {
    Node& picture = Templates::clone(*body, parent);
    // The copy has a new parent, so its place has to be given in world terms.
    picture.setWorldPosition(body->worldPosition());
    return picture;
}

void TileBase::lateUpdate() {
    // A z of -50 gives height 0, -150 gives 0.5 and -250 gives 1. A bonus rests at 0, which would
    // give -0.25, hence the lower limit.
    const float height = std::clamp((-node().localPosition().z - RESTING_Z_DIFF) / FLY_Z_DIFF, 0.0f, 1.0f);
    const float properSize = heldScale.value_or(1 + height * flightGrowth);
    const float size = body->localScale().x;
    if (size != properSize) {
        // At 60 frames a second this covers 0.3 of the gap. The limit keeps a frame longer than
        // 1/18 second from overshooting.
        const float step = std::min(1.0f, GROWTH_RATE * Time::deltaTime());
        // Each step covers only a share of what is left, so without the jump at the end the size
        // would creep on without arriving.
        const float next = std::abs(properSize - size) < 0.002f ? properSize : glm::mix(size, properSize, step);
        body->setLocalScale({next, next, 1});
    }
}

void TileBase::rotateDuringFly(std::string_view rotationAxis, float flyDelay, float flyTime) {
    // Chosen now, so that the tween needn't hold on to the caller's text. Anything but "y" turns
    // about z.
    const auto setRotation = rotationAxis == "y" ? &TileBase::setYRotation : &TileBase::setZRotation;
    Tween::value(
        *this, 0, 360, [this, setRotation](float angle) { (this->*setRotation)(angle); },
        {.time = flyTime * SPIN_LENGTH + flyDelay, .ease = Ease::OUT_EXPO, .delay = flyTime * SPIN_START + flyDelay});
}

void TileBase::setYRotation(float value) {
    node().setLocalEulerAngles({0, value, 0});
}

void TileBase::setZRotation(float value) {
    node().setLocalEulerAngles({0, 0, value});
}

void TileBase::makeCallbackAfterFly(const LandingCallback& callback) {
    // Comes before the callback, so that an order set there is not overwritten.
    sorting->order = restingOrder;
    callback(*this);
}

} // namespace brackwell
