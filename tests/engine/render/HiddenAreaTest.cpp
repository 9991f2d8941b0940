/*
 * Checks how a cover, an opaque rectangle, hides what is drawn beneath it. Cover::of accepts or
 * refuses the vertices of a cover, cut takes the hidden part out of a picture, and hides tells
 * whether a triangle lies wholly behind. The pictures are squares whose areas are easily worked
 * out, so a cut is judged by the area it leaves.
 */
#include "engine/render/gl/HiddenArea.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

using Vertex = Batcher::Vertex;

// Its texture coordinates are its positions, as the painter draws a quad.
std::vector<Vertex> rectangle(Vec2 min, Vec2 max, std::uint8_t alpha = 255) {
    const auto at = [&](float x, float y) { return Vertex{{x, y, 0, 1}, {x, y}, {0, 0, 0, alpha}}; };
    return {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, min.y), at(max.x, max.y), at(min.x, max.y)};
}

// The reach is half the side, so square(1) has an area of 4.
std::vector<Vertex> square(float reach, std::uint8_t alpha = 255) {
    return rectangle(Vec2(-reach), Vec2(reach), alpha);
}

// Adds signed areas: a triangle that runs the other way round is subtracted, and overlapping ones
// count twice. There is no division by w, so it holds only while w is 1.
float areaOf(const std::vector<Vertex>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec2 a(triangles[i + 1].clipPosition - triangles[i].clipPosition);
        const Vec2 b(triangles[i + 2].clipPosition - triangles[i].clipPosition);
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(HiddenAreaTest, AnOpaqueCoverTakesWhatItHidesAndThePictureStaysInPlace) {
    struct Case {
        const char* what;
        std::vector<Vertex> cover;
        // Of the picture, a square of side 2.
        float areaLeft;
    };
    const std::vector<Case> cases{
        {"within", square(0.6F), 4 - 1.2F * 1.2F},
        {"over an edge", rectangle({0, -2}, {2, 2}), 2},
        {"over all of it", square(3), 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Vertex> picture = square(1);
        Cover::of(test.cover)->cut(picture);
        // More than two triangles show that the picture was cut. That holds even for the cover
        // that reaches past it on every side, where a thin remainder is left.
        EXPECT_GT(picture.size(), 6U);
        // The hole is a little smaller than the cover.
        EXPECT_GT(areaOf(picture), test.areaLeft);
        // For the cover within the picture, 4 - 1.44 leaves 2.56, so the area must be between 2.56
        // and 2.61.
        EXPECT_LT(areaOf(picture), test.areaLeft + 0.05F);
        for (const Vertex& vertex : picture) {
            // New vertices made by the cut need texture coordinates that fit their new places, or
            // the picture would shift or stretch.
            EXPECT_NEAR(vertex.uv.x, vertex.clipPosition.x, 1e-5F);
            EXPECT_NEAR(vertex.uv.y, vertex.clipPosition.y, 1e-5F);
            EXPECT_LE(std::max(std::abs(vertex.clipPosition.x), std::abs(vertex.clipPosition.y)), 1);
        }
    }
}

TEST(HiddenAreaTest, LeavesThePictureWholeWhenTheCoverMayShowIt) {
    std::vector<Vertex> halfTwice = square(1);
    // The second triangle becomes corners 0, 2 and 1, the same half as the first.
    halfTwice[5] = halfTwice[1];
    std::vector<Vertex> warped = square(1);
    warped[5].uv = {0, 0};
    struct Case {
        const char* what;
        std::vector<Vertex> picture;
        std::vector<Vertex> cover;
    };
    // A cover of reach 0.45 hides 0.81 of 4, about 20 percent. One of reach 0.6 hides 36 percent,
    // so in the last two cases it is the picture that prevents the cut.
    const std::vector<Case> cases{
        {"a cover that hides less than a quarter", square(1), square(0.45F)},
        {"a cover beside it", square(1), rectangle({1, -1}, {2, 1})},
        {"a picture of one half drawn twice", halfTwice, square(0.6F)},
        {"a picture whose texture is not mapped evenly", warped, square(0.6F)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Vertex> picture = test.picture;
        Cover::of(test.cover)->cut(picture);
        EXPECT_EQ(picture.size(), 6U);
    }
}

TEST(HiddenAreaTest, OnlyAnOpaqueRectangleIsACover) {
    std::vector<Vertex> skewed = square(1);
    skewed[2].clipPosition.x = 1.5F;
    // Vertices 2 and 4 are the same corner, so both are moved, which leaves a quad with one
    // slanted side.
    skewed[4] = skewed[2];
    std::vector<Vertex> half = square(1);
    half.resize(3);
    EXPECT_TRUE(Cover::of(square(1)));
    EXPECT_FALSE(Cover::of(square(1, 254))) << "translucent";
    EXPECT_FALSE(Cover::of(skewed));
    EXPECT_FALSE(Cover::of(half)) << "one triangle";
}

TEST(HiddenAreaTest, ATriangleIsHiddenOnlyWhenItLiesWhollyWithinTheCover) {
    // Multiplying the position by the depth cancels the later division by w, so the triangle
    // appears in the same place at any depth. At -1 the division still gives points inside the
    // cover, and only the sign tells that they are behind the eye.
    const auto triangle = [](Vec2 one, Vec2 two, Vec2 three, float depth = 1) {
        return std::vector<Vertex>{{{one * depth, 0, depth}}, {{two * depth, 0, depth}}, {{three * depth, 0, depth}}};
    };
    struct Case {
        const char* what;
        std::vector<Vertex> triangle;
        bool isHidden;
    };
    const std::vector<Case> cases{
        {"within", triangle({-0.5F, -0.5F}, {0.5F, -0.5F}, {0, 0.5F}), true},
        {"within, seen in perspective", triangle({-0.5F, -0.5F}, {0.5F, -0.5F}, {0, 0.5F}, 2), true},
        {"a corner out", triangle({-0.5F, -0.5F}, {0.5F, -0.5F}, {0, 0.7F}), false},
        {"at its very edge", triangle({-0.6F, -0.6F}, {0.6F, -0.6F}, {0, 0.5F}), false},
        {"behind the eye", triangle({-0.5F, -0.5F}, {0.5F, -0.5F}, {0, 0.5F}, -1), false},
    };
    const std::optional<Cover> cover = Cover::of(square(0.6F));
    for (const Case& test : cases) {
        EXPECT_EQ(cover->hides(test.triangle), test.isHidden) << test.what;
    }
}

} // namespace
} // namespace brackwell
