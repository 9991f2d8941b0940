// The base of whatever a MeshGroup draws. A shape is read again when it moves, or is switched on or off, so its
// material and measures are set before it is first drawn.
#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Shape : public Component {
public:
    Material material;
    // This alone may change at any time.
    LightProbeUsage lightProbeUsage = LightProbeUsage::ON;

    // In the node's own space.
    virtual void addTo(Mesh& mesh) const = 0;
};

// Stands on its node's origin. The sprite runs along the longer side of each face, as grain does.
class Box : public Shape {
public:
    Vec3 extent{1};
    // The radius of its edges.
    float bevel = 0;

    void addTo(Mesh& mesh) const override;
};

// A flat, centred rectangle that faces the viewer and casts no shadow: a wall, a floor or a picture.
class Panel : public Shape {
public:
    Vec2 extent{1};
    // How often the sprite is repeated.
    IVec2 tiles{1};

    void addTo(Mesh& mesh) const override;
};

// An outline turned about the y axis. Gentle bends in it are shaded smooth, and sharp ones stay edges.
class Lathe : public Shape {
public:
    // Radius and height, up the outside.
    std::vector<Vec2> profile;
    int sides = 14;

    void addTo(Mesh& mesh) const override;
};

// A centred ellipsoid, with the sprite wrapped round it as a map is round a globe.
class Ball : public Shape {
public:
    Vec3 extent{1};
    int sides = 10;

    void addTo(Mesh& mesh) const override;
};

} // namespace brackwell
