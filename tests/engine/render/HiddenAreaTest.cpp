#include "engine/render/gl/HiddenArea.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

// Its texture coordinates are its positions.
std::vector<Batcher::Vertex> square(float reach, std::uint8_t alpha) {
    const auto at = [&](float x, float y) { return Batcher::Vertex{{x, y, 0, 1}, {x, y}, {0, 0, 0, alpha}}; };
    return {at(-reach, -reach), at(reach, -reach), at(reach, reach),
            at(-reach, -reach), at(reach, reach),  at(-reach, reach)};
}

TEST(HiddenAreaTest, OnlyAnOpaqueCoverCutsAndThePictureStaysInPlace) {
    std::vector<Batcher::Vertex> picture = square(1, 255);
    cutHiddenArea(picture, square(0.5F, 254));
    EXPECT_EQ(picture.size(), 6U);

    cutHiddenArea(picture, square(0.5F, 255));
    float area = 0;
    for (std::size_t i = 0; i < picture.size(); i += 3) {
        const Vec2 a(picture[i + 1].clipPosition - picture[i].clipPosition);
        const Vec2 b(picture[i + 2].clipPosition - picture[i].clipPosition);
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    EXPECT_GT(area, 3);
    EXPECT_LT(area, 3.05F);
    for (const Batcher::Vertex& vertex : picture) {
        EXPECT_NEAR(vertex.uv.x, vertex.clipPosition.x, 1e-5F);
        EXPECT_NEAR(vertex.uv.y, vertex.clipPosition.y, 1e-5F);
    }
}

} // namespace
} // namespace brackwell
