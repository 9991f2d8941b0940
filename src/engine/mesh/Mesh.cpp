#include "engine/mesh/Mesh.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace brackwell {

void Mesh::clear() {
    vertices.clear();
    batches.clear();
}

void Mesh::setPlacement(const Mat4& localToWorld) {
    placement = localToWorld;
    // The cofactors turn normals as the inverse transpose does, and also exist for a shape that is scaled to nothing.
    const Vec3 x = placement[0];
    const Vec3 y = placement[1];
    const Vec3 z = placement[2];
    normalPlacement = Mat4(glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)));
}

void Mesh::addGrid(const Material& material, size_t columns, std::span<const Point> points) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Rect area = material.sprite.area();
    const float probeLight = lightProbeUsage == LightProbeUsage::ON ? 1 : 0;
    for (const Point& point : points) {
        const Point placed{placement * Vec4(point.position, 1), normalPlacement * Vec4(point.normal, 0),
                           area.min() + point.uv * area.size()};
        vertices.push_back({placed, material.color, {material.glow, material.shine}, probeLight});
    }
    std::vector<std::uint32_t>& indices = batchFor(material).indices;
    for (std::uint32_t i = 0; i + columns < points.size(); ++i) {
        if ((i + 1) % columns != 0) {
            const std::uint32_t low = first + i;
            const std::uint32_t high = low + static_cast<std::uint32_t>(columns);
            indices.insert(indices.end(), {low, low + 1, high + 1, low, high + 1, high});
        }
    }
}

Mesh::Batch& Mesh::batchFor(const Material& material) {
    const Pass pass = material.color.a < 1 ? Pass::SEE_THROUGH : material.castsShadow ? Pass::SOLID : Pass::BACKDROP;
    Texture* const texture = material.sprite.texture();
    if (pass == Pass::SEE_THROUGH) {
        // These lie on one another, as a shadow does on a rug, so they keep their order whatever their textures.
        const bool continues = !batches.empty() && batches.back().pass == pass && batches.back().texture == texture;
        return continues ? batches.back() : batches.emplace_back(pass, texture);
    }
    const auto ofPass = std::ranges::equal_range(batches, pass, {}, &Batch::pass);
    const auto found = std::ranges::find(ofPass, texture, &Batch::texture);
    // A scene is written from its walls inwards, so a later texture tends to hide the earlier ones, and goes first.
    return found != ofPass.end() ? *found : *batches.insert(ofPass.begin(), {pass, texture, {}});
}

} // namespace brackwell
