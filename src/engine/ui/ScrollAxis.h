// The motion of a scroll view along one axis: following a finger, coasting after it lets go, and springing back
// from beyond either end. Offsets run from 0 to range(), in canvas units.
#pragma once

#include <optional>

namespace brackwell {

class ScrollAxis {
public:
    float offset() const { return position; }
    float velocity() const { return speed; }
    float range() const { return limit; }
    bool isHeld() const { return hold.has_value(); }
    bool isMoving() const { return speed != 0 || (!hold && overshoot() != 0); }

    // Content that shrinks under a view at rest pulls the offset in at once, with no spring.
    void setLengths(float viewLength, float contentLength);

    // Stops any motion, and stays within the range.
    void jumpTo(float newOffset);
    void stop() { speed = 0; }

    void grab();
    // `distance` is how far the finger has asked the offset to move since grab().
    void dragBy(float distance);
    void release() { hold.reset(); }

    void step(float seconds);

private:
    struct Hold {
        float startOffset = 0;
        float distance = 0;
        float offsetAtLastStep = 0;
    };

    float overshoot() const;
    float resisted(float pull) const;
    float unresisted(float stretch) const;
    void springBack(float seconds);
    void coast(float seconds);

    float position = 0;
    float speed = 0;
    float limit = 0;
    float view = 1;
    std::optional<Hold> hold;
};

} // namespace brackwell
