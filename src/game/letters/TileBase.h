// What letter tiles and bonus tiles share: a place on a rack, and the curved, spinning flight that takes them there.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Rack;
class SortingGroup;

class TileBase : public Component {
public:
    // How far the middle of a flight is pulled towards the viewer.
    static constexpr int FLY_Z_DIFF = 200;
    static constexpr float FLY_TIME = 1.0f;
    static constexpr float FAST_FLY_TIME = 0.2f;

    using LandingCallback = Callback<void(TileBase&)>;

    Ref<Rack> rack;
    int rackSlot = 0;

    // A `flyZDiff` of -1 stands for FLY_Z_DIFF.
    static std::vector<Vec3> createFlyPath(Vec3 start, Vec3 end, bool isFastFly, float flyZDiff = -1,
                                           bool isBonus = false);

    // Leaves the slot's own reference to the rack. `rotationAxis` is "y", "z" or empty; the delay lengthens the flight.
    void placeOnRack(Rack* newRack, int slot, std::string_view rotationAxis, bool isFastFly, float flyDelay = 0,
                     LandingCallback finishFlyingCallback = {}, bool isBonus = false);
    void removeFromRack();

    // Draws the tile above the rest of the game screen, until it next lands.
    void lift();
    bool isFlying() const;
    // A lifeless copy where the tile now is, for it to be seen leaving after it has gone from the game.
    Node& leavePicture(Node& parent) const;

protected:
    void awake() override;
    // Leaves the tile upright, wherever it is.
    void stopFlying();
    // The size of a tile in the hand; none when it is let go.
    void setHeldScale(std::optional<float> value) { heldScale = value; }

private:
    DESCRIBED;

    void lateUpdate() override;

    void rotateDuringFly(std::string_view rotationAxis, float flyDelay, float flyTime);
    void setYRotation(float value);
    void setZRotation(float value);
    void makeCallbackAfterFly(const LandingCallback& callback);

    Ref<SortingGroup> sorting;
    int liftedOrder = 0;
    // The screen has no perspective, so the body grows by this much at the height of a flight.
    Ref<Node> body;
    float flightGrowth = 0;

    int restingOrder = 0;
    std::optional<float> heldScale;
};

} // namespace brackwell
