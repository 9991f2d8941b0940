/*
 * Compares two recordings of a frame and checks the rectangles, in pixels, that changedAreas and
 * changedAreasHoldingDrift give for their differences. The fixed cases build small recordings,
 * change a copy and ask which squares the areas cover and which they leave alone. The drift cases
 * also look at the second recording afterwards, because changedAreasHoldingDrift writes to it. The
 * last test takes random frames and judges the areas by a pixel by pixel model of its own, so it
 * depends on none of the hand-picked positions.
 */
#include "engine/render/gl/ChangedAreas.h"
#include "engine/render/gl/Batcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>

namespace brackwell {
namespace {

using Recording = Batcher::Recording;

// Pixels and clip space are the same but for scale: the viewport is 200 pixels wide and tall.
const Rect VIEWPORT{0, 0, 200, 200};

// Gives two triangles of three vertices. Pixel 10 becomes clip position 10 / 100 - 1 = -0.9, and
// pixel 200 becomes 1. The order matters to the tests below: vertices 0 and 3 are the same corner,
// as are 2 and 4, while 1 and 5 each belong to one triangle alone.
std::vector<Batcher::Vertex> square(Vec2 pixels, float size) {
    const auto at = [&](Vec2 corner) {
        return Batcher::Vertex{{corner / 100.0F - 1.0F, 0, 1}, {}, {255, 255, 255, 255}};
    };
    const Vec2 max = pixels + size;
    return {at(pixels), at({max.x, pixels.y}), at(max), at(pixels), at(max), at({pixels.x, max.y})};
}

struct Shapes {
    Blend blend = Blend::NORMAL;
    std::vector<Vec2> corners;
    // Changing this alone, with the vertices left as they were, must count as a change to what the
    // run draws.
    std::uint64_t stamp = 0;
};

// The vertices of all runs lie end to end in one list, and a run tells only how many are its own.
// Where a run begins is thus the sum of the counts before it: three squares in the first run make
// 18, so the second begins at vertex 18.
Recording record(const std::vector<Shapes>& runs) {
    Recording recording;
    for (const Shapes& shapes : runs) {
        size_t count = 0;
        for (const Vec2 corner : shapes.corners) {
            const std::vector<Batcher::Vertex> corners = square(corner, 10);
            recording.vertices.insert(recording.vertices.end(), corners.begin(), corners.end());
            count += corners.size();
        }
        recording.runs.push_back(
            {.brush = {.blend = shapes.blend}, .stamp = shapes.stamp, .viewport = VIEWPORT, .count = count});
    }
    return recording;
}

// A single area has to hold the whole square, so one that is split between two neighbouring areas
// does not pass. The 10 here has to stay equal to the size that record gives its squares.
bool isCovered(const std::vector<Rect>& areas, Vec2 corner) {
    return std::ranges::any_of(
        areas, [&](const Rect& area) { return area.contains(corner) && area.contains(corner + 10.0F); });
}

TEST(ChangedAreasTest, CoverWhatChangedAndLittleElse) {
    // The squares stand well apart, so an area may reach a little beyond what changed without
    // touching a square that stayed.
    const std::vector<Shapes> before{{Blend::NORMAL, {{10, 10}, {100, 100}, {180, 180}}},
                                     {Blend::ADDITIVE, {{20, 150}, {150, 20}}}};
    struct Case {
        const char* what;
        std::function<void(std::vector<Shapes>&)> change;
        // The shapes that must be covered, and of those that stayed put, the ones that must not.
        std::vector<Vec2> covered;
        // Asks for more than the opposite of covered: an area may not even overlap these squares.
        std::vector<Vec2> uncovered;
    };
    const std::vector<Case> cases{
        {"nothing", [](auto&) {}, {}, {{10, 10}, {100, 100}, {180, 180}, {20, 150}, {150, 20}}},
        {"two shapes far apart move",
         [](auto& runs) {
             // A moved square has to be covered twice, where it was and where it is. The old place
             // must be cleared of it as much as the new one must show it.
             runs[0].corners[0] = {12, 10};
             runs[0].corners[2] = {180, 183};
         },
         {{10, 10}, {12, 10}, {180, 180}, {180, 183}},
         {{100, 100}, {20, 150}, {150, 20}}},
        {"a shape added at the end of a run",
         [](auto& runs) { runs[0].corners.push_back({50, 150}); },
         {{50, 150}},
         {{10, 10}, {100, 100}, {180, 180}, {150, 20}}},
        {"a shape taken from the start of a run",
         [](auto& runs) { runs[0].corners.erase(runs[0].corners.begin()); },
         {{10, 10}},
         {{100, 100}, {180, 180}, {20, 150}, {150, 20}}},
        {"a shape taken near the start of a run and another put near its end",
         [](auto& runs) {
             // The squares become (100, 100), (50, 150), (180, 180). There are still three, but
             // (100, 100) has gone from second to first, so comparing the lists place by place
             // would wrongly report it as changed.
             runs[0].corners.erase(runs[0].corners.begin());
             runs[0].corners.insert(runs[0].corners.begin() + 1, {50, 150});
         },
         {{10, 10}, {50, 150}},
         {{100, 100}, {180, 180}, {20, 150}, {150, 20}}},
        {"a run put between the others",
         [](auto& runs) { runs.insert(runs.begin() + 1, Shapes{Blend::ERASE, {{60, 60}}}); },
         {{60, 60}},
         {{10, 10}, {100, 100}, {180, 180}, {20, 150}, {150, 20}}},
        {"a run taken from the start and another put at the end",
         [](auto& runs) {
             // There are two runs before and after, yet the additive one is now first instead of
             // second. Its squares must stay uncovered, so runs can't be matched by their place
             // alone.
             runs.erase(runs.begin());
             runs.push_back(Shapes{Blend::ERASE, {{60, 60}}});
         },
         {{10, 10}, {100, 100}, {180, 180}, {60, 60}},
         {{20, 150}, {150, 20}}},
        {"a run's texture repainted",
         [](auto& runs) { runs[1].stamp = 1; },
         {{20, 150}, {150, 20}},
         {{10, 10}, {100, 100}, {180, 180}}},
    };
    for (const Case& test : cases) {
        std::vector<Shapes> after = before;
        test.change(after);
        // Both recordings are made afresh for each case, so no case sees what another did to its
        // shapes.
        const std::vector<Rect> areas = changedAreas(record(before), record(after));
        for (const Vec2 corner : test.covered) {
            EXPECT_TRUE(isCovered(areas, corner)) << test.what << ": " << corner.x << ", " << corner.y;
        }
        for (const Vec2 corner : test.uncovered) {
            // The same 10 by 10 pixels that record draws for this corner.
            const Rect shape{corner.x, corner.y, 10, 10};
            EXPECT_FALSE(std::ranges::any_of(areas, [&](const Rect& area) { return area.overlaps(shape); }))
                << test.what << ": " << corner.x << ", " << corner.y;
        }
        // Takes each pair of areas once. With one area or none there is no pair and nothing is
        // checked.
        for (size_t one = 0; one < areas.size(); ++one) {
            for (size_t other = one + 1; other < areas.size(); ++other) {
                EXPECT_FALSE(areas[one].overlaps(areas[other])) << test.what;
            }
        }
        // Works both ways: the case that changes nothing must give no area, even one over bare
        // ground, and the others must give at least one.
        EXPECT_EQ(areas.empty(), test.covered.empty()) << test.what;
    }
}

TEST(ChangedAreasTest, ScatteredChangesAreJoinedIntoAFew) {
    std::vector<Shapes> before{{}};
    // Sixteen steps of 12 from 0 to 180 each way make 256 squares, with gaps of 2 pixels between
    // them.
    for (float x = 0; x < 190; x += 12) {
        for (float y = 0; y < 190; y += 12) {
            before[0].corners.push_back({x, y});
        }
    }
    std::vector<Shapes> after = before;
    // A square that covered 0 to 10 now covers 1 to 11, so the changed strips still don't touch
    // one another. Kept apart, they would need far more areas than the test allows.
    for (Vec2& corner : after[0].corners) {
        corner.x += 1;
    }
    const std::vector<Rect> areas = changedAreas(record(before), record(after));
    EXPECT_LE(areas.size(), 24U);
    // Joining areas must not split a square between two of them, as isCovered wants it whole in
    // one.
    for (const Vec2 corner : after[0].corners) {
        EXPECT_TRUE(isCovered(areas, corner));
    }
}

TEST(ChangedAreasTest, HoldingDriftPutsBackWhatBarelyChangedAndCoversTheRest) {
    const Recording before = record({{Blend::NORMAL, {{10, 10}, {100, 100}}}});
    struct Case {
        const char* what;
        // Where the first square is drawn in the second recording. It was at (10, 10), and the
        // allowance is half a pixel, so 10.4 is within it and 10.6 is beyond.
        Vec2 moved;
        std::uint8_t red;
        bool isHeld;
    };
    const std::vector<Case> cases{
        {"a drift within the allowance", {10.4F, 10}, 255, true},
        {"a move beyond it", {10.6F, 10}, 255, false},
        {"a colour a level off", {10, 10}, 254, true},
        {"two levels off", {10, 10}, 253, false},
    };
    // Takes out the position and red of the first square's six vertices, the two things the cases
    // alter, so that they can be compared as plain values.
    const auto firstCorners = [](const Recording& recording) {
        std::vector<std::pair<Vec4, std::uint8_t>> corners;
        corners.reserve(6);
        for (size_t corner = 0; corner < 6; ++corner) {
            corners.emplace_back(recording.vertices[corner].clipPosition, recording.vertices[corner].color[0]);
        }
        return corners;
    };
    for (const Case& test : cases) {
        Recording after = record({{Blend::NORMAL, {test.moved, {100, 100}}}});
        // The red of the whole square is lowered evenly. At 255 this changes nothing, since square
        // already draws in white.
        for (size_t corner = 0; corner < 6; ++corner) {
            after.vertices[corner].color[0] = test.red;
        }
        // Has to be copied before the next call, which puts held vertices back to their old values
        // in the recording it is given.
        const Recording found = after;
        const HeldChanges changes = changedAreasHoldingDrift(before, after, 0.5F);
        EXPECT_EQ(changes.areas.empty(), test.isHeld) << test.what;
        // Counts triangles, so a held square makes 2. The square at (100, 100), which never moved,
        // adds nothing to the count.
        EXPECT_EQ(changes.heldCount, test.isHeld ? 2U : 0U) << test.what;
        // A held square must be exactly as it was before, and one that isn't held exactly as it
        // was found. A mixture of old and new vertices fails in either case.
        EXPECT_EQ(firstCorners(after), firstCorners(test.isHeld ? before : found)) << test.what;
        if (!test.isHeld) {
            // Once the change is let through, the square's old place and its new one both need
            // drawing.
            EXPECT_TRUE(isCovered(changes.areas, {10, 10}) && isCovered(changes.areas, test.moved)) << test.what;
        }
        EXPECT_FALSE(isCovered(changes.areas, {100, 100})) << test.what;
    }
}

TEST(ChangedAreasTest, AShapeIsHeldOnlyWithAllThatIsJoinedToIt) {
    const Recording before = record({{Blend::NORMAL, {{10, 10}, {100, 100}}}});
    // Both squares drift a little, but one corner of the first goes further, pulling its quad askew.
    Recording after = record({{Blend::NORMAL, {{10.3F, 10}, {100.3F, 100}}}});
    // Clip space runs 100 pixels to the unit, so this is 0.7 of a pixel, beyond the allowance of
    // 0.5. Vertex 5 belongs only to the second triangle. The first has drifted by just 0.3 and
    // could be held by itself, but it shares two corners with the second, and putting it back
    // alone would open a gap between them.
    after.vertices[5].clipPosition.y += 0.7F / 100;
    const HeldChanges changes = changedAreasHoldingDrift(before, after, 0.5F);
    EXPECT_EQ(changes.heldCount, 2U) << "only the second square's two triangles";
    EXPECT_TRUE(isCovered(changes.areas, {10, 10}));
    EXPECT_FALSE(isCovered(changes.areas, {100, 100}));
    // Vertex 0 is in the triangle that stayed within the allowance, so this is where a wrongly
    // held half would show. The expected value is worked out by the same sums as the real one,
    // which lets it be compared exactly.
    EXPECT_EQ(after.vertices[0].clipPosition, record({{Blend::NORMAL, {{10.3F, 10}}}}).vertices[0].clipPosition)
        << "the first square is drawn where it is now";
}

TEST(ChangedAreasTest, AMovingCoverChangesOnlyWhereItWasAndIsThoughItHidesMostOfAShapeBeneath) {
    // Leaves out vertices 3 and 4, which repeat 0 and 2, so the four corners are left in order
    // around the square.
    const auto quad = [](Vec2 pixels, float size) {
        const std::vector<Batcher::Vertex> corners = square(pixels, size);
        return std::array{corners[0], corners[1], corners[2], corners[5]};
    };
    // The call to recordInto comes before the shapes are added, so that they end up in the
    // recording, and the recording is read only after flush. The call to endShape parts the two
    // quads, so the second can be taken as a cover over the first.
    const auto frame = [&](Vec2 cover) {
        Batcher batcher;
        Recording recording;
        batcher.recordInto(recording, VIEWPORT);
        batcher.add({}, quad({0, 0}, 200));
        batcher.endShape();
        batcher.add({}, quad(cover, 120));
        batcher.flush();
        return recording;
    };
    const Recording before = frame({40, 40});
    // Six vertices for each quad. The cover hides 120 * 120 of 200 * 200 pixels, or 36 percent,
    // and yet the shape beneath isn't cut. Pieces cut around the cover would differ whenever it
    // moved, and would count as changes far outside it.
    EXPECT_EQ(before.vertices.size(), 12U) << "the shape beneath is recorded whole";
    ASSERT_EQ(before.covers.size(), 2U);
    // The first quad takes vertices 0 to 5, so the cover begins at 6.
    EXPECT_EQ(before.covers[1].at, 6U);

    // The cover goes from 40..160 to 50..170 across and stays at 40..160 in height. Together the
    // two places span 40..170 by 40..160, and the bounds below leave 2 pixels around that.
    const std::vector<Rect> areas = changedAreas(before, frame({50, 40}));
    ASSERT_FALSE(areas.empty());
    for (const Rect& area : areas) {
        EXPECT_TRUE(Rect::fromCorners({38, 38}, {172, 162}).contains(area.min()));
        EXPECT_TRUE(Rect::fromCorners({38, 38}, {172, 162}).contains(area.max()));
    }
}

// Random frames against a model of drawing: a pixel shows what the triangles that reach it show, in their order.
// Outside the areas, every pixel must be reached by the same triangles, in the same order, before and after; and where
// drift is held, no two triangles that shared a corner come apart.
TEST(ChangedAreasTest, OutsideTheAreasEveryPixelIsReachedByTheSameTrianglesInTheSameOrder) {
    constexpr int SIZE = 64;
    const Rect viewport{0, 0, SIZE, SIZE};
    struct Shape {
        Vec2 at;
        float size = 6;
        std::uint8_t red = 255;
    };
    struct Run {
        Blend blend = Blend::NORMAL;
        std::uint64_t stamp = 0;
        std::vector<Shape> shapes;
    };
    // Works as record does, but with a size and a red for each shape. Half of 64 is 32, so pixel
    // 48 becomes 48 / 32 - 1 = 0.5.
    const auto recordOf = [&](const std::vector<Run>& runs) {
        Recording recording;
        for (const Run& run : runs) {
            for (const Shape& shape : run.shapes) {
                const auto corner = [&](Vec2 pixel) {
                    return Batcher::Vertex{{pixel / (SIZE / 2.0F) - 1.0F, 0, 1}, {}, {shape.red, 255, 255, 255}};
                };
                const Vec2 max = shape.at + shape.size;
                for (const Vec2 pixel :
                     {shape.at, Vec2{max.x, shape.at.y}, max, shape.at, max, Vec2{shape.at.x, max.y}}) {
                    recording.vertices.push_back(corner(pixel));
                }
            }
            // A run without shapes is recorded too, with a count of 0, so the functions under test
            // meet empty runs as well.
            recording.runs.push_back({.brush = {.blend = run.blend},
                                      .stamp = run.stamp,
                                      .viewport = viewport,
                                      .count = run.shapes.size() * 6});
        }
        return recording;
    };
    // For each pixel, a hash of the triangles that reach it, in order.
    const auto pixelsOf = [&](const Recording& recording) {
        std::vector<std::uint64_t> pixels(SIZE * SIZE, 0);
        size_t first = 0;
        for (const Recording::Run& run : recording.runs) {
            for (size_t corner = first; corner < first + run.count; corner += 3) {
                // Begins with the blend and stamp, so the same triangle drawn in another way gets
                // another number.
                std::uint64_t id = static_cast<std::uint64_t>(run.brush.blend) * 31 + run.stamp;
                for (size_t at = corner; at < corner + 3; ++at) {
                    const Batcher::Vertex& vertex = recording.vertices[at];
                    for (const float value : {vertex.clipPosition.x, vertex.clipPosition.y}) {
                        // Counts in millionths of clip space, where a drift of a tenth of a pixel
                        // is about 3125 steps and can't be lost in rounding. The added 2^30 keeps
                        // positions left of or above the middle from going below zero before the
                        // cast: -1 gives 1072741824.
                        id = id * 1000003 + static_cast<std::uint64_t>(std::lround(value * 1e6F) + (1 << 30));
                    }
                    id = id * 1000003 + vertex.color[0];
                }
                // A triangle is taken to reach the whole of its bounding rectangle, which asks
                // more of the areas than its exact outline would.
                const Rect bounds = boundsOf(std::span(recording.vertices).subspan(corner, 3), run.viewport);
                // Rounds outwards, so a pixel that is only partly touched counts as reached. The
                // limits keep the index below within the list.
                const IVec2 low = glm::max(IVec2(glm::floor(bounds.min())), IVec2(0));
                const IVec2 high = glm::min(IVec2(glm::ceil(bounds.max())), IVec2(SIZE));
                for (int y = low.y; y < high.y; ++y) {
                    for (int x = low.x; x < high.x; ++x) {
                        std::uint64_t& pixel = pixels[(static_cast<size_t>(y) * SIZE) + static_cast<size_t>(x)];
                        // Multiplying before adding makes the order count: A then B gives A * k +
                        // B, while B then A gives B * k + A. Overflow merely wraps, as the numbers
                        // are unsigned.
                        pixel = pixel * 0x9E3779B97F4A7C15ULL + id;
                    }
                }
            }
            first += run.count;
        }
        return pixels;
    };
    // The seed is fixed, so the trial number in a failure message leads back to the same frames on
    // the next run.
    std::mt19937 random(17);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    // The count must be above zero, or the remainder is undefined. Callers that pass the size of a
    // list that may be empty add one first.
    const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    const auto anyShape = [&] {
        // On a coarse grid, so that shapes repeat.
        return Shape{{static_cast<float>(pick(7) * 8), static_cast<float>(pick(7) * 8)}, chance(50) ? 6.0F : 10.0F};
    };
    for (int trial = 0; trial < 1500; ++trial) {
        std::vector<Run> before;
        const size_t runCount = 1 + pick(3);
        for (size_t run = 0; run < runCount; ++run) {
            before.push_back({static_cast<Blend>(pick(2)), 0, {}});
            const size_t count = pick(30);
            for (size_t shape = 0; shape < count; ++shape) {
                // One shape in five or so is an exact copy of the one before it. Equal neighbours
                // are hard to match up between frames, as either could be the one that went away.
                before.back().shapes.push_back(chance(20) && !before.back().shapes.empty() ? before.back().shapes.back()
                                                                                           : anyShape());
            }
        }
        std::vector<Run> after = before;
        const size_t changes = 1 + pick(5);
        for (size_t change = 0; change < changes; ++change) {
            // Taken anew for each change, because putting a run into the list below can move the
            // runs elsewhere in memory. Nothing uses these references after that.
            Run& run = after[pick(after.size())];
            std::vector<Shape>& shapes = run.shapes;
            // May be one past the last shape. That is a valid place to insert at, but the cases
            // that read or erase a shape have to check for it first.
            const size_t at = pick(shapes.size() + 1);
            switch (pick(8)) {
            case 0: shapes.insert(shapes.begin() + static_cast<std::ptrdiff_t>(at), anyShape()); break;
            case 1:
                if (at < shapes.size()) {
                    shapes.erase(shapes.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
            case 2:
                if (at + 1 < shapes.size()) {
                    std::swap(shapes[at], shapes[at + 1]);
                }
                break;
            case 3:
                if (at < shapes.size()) {
                    // One level down can still be held as drift, two or three can't. Five changes
                    // take off 15 at most, so red never wraps below zero.
                    shapes[at].red = static_cast<std::uint8_t>(shapes[at].red - 1 - pick(3));
                }
                break;
            case 4:
                // Drift, little or more, of a run of shapes.
                for (size_t shape = at; shape < std::min(shapes.size(), at + 1 + pick(4)); ++shape) {
                    // Between 0.1 and 0.7 of a pixel, chosen for each shape separately, so some
                    // neighbours stay within the allowance of 0.5 while others go beyond it.
                    // Several changes may add up on one shape.
                    shapes[shape].at += Vec2{0.1F * static_cast<float>(1 + pick(7)), 0};
                }
                break;
            case 5:
                if (at < shapes.size()) {
                    shapes.insert(shapes.begin() + static_cast<std::ptrdiff_t>(at), shapes[at]);
                }
                break;
            case 6: run.stamp = chance(30) ? 1 : run.stamp; break;
            default:
                if (chance(30)) {
                    after.insert(after.begin() + static_cast<std::ptrdiff_t>(pick(after.size() + 1)),
                                 Run{Blend::ERASE, 0, {anyShape()}});
                } else if (at + 1 < shapes.size()) {
                    // Moves one shape to the end and closes the gap: A B C D with at = 1 becomes A
                    // C D B. Only the order differs, which matters where the shapes overlap.
                    std::rotate(shapes.begin() + static_cast<std::ptrdiff_t>(at),
                                shapes.begin() + static_cast<std::ptrdiff_t>(at) + 1, shapes.end());
                }
            }
        }
        const Recording old = recordOf(before);
        for (const float allowance : {0.0F, 0.5F}) {
            // Recorded again for each allowance, since holding drift writes to the recording. The
            // pixels of now are therefore worked out only after the areas, from what would really
            // be drawn.
            Recording now = recordOf(after);
            const Recording found = now;
            const std::vector<Rect> areas =
                allowance > 0 ? changedAreasHoldingDrift(old, now, allowance).areas : changedAreas(old, now);
            const std::vector<std::uint64_t> was = pixelsOf(old);
            const std::vector<std::uint64_t> is = pixelsOf(now);
            for (int y = 0; y < SIZE; ++y) {
                for (int x = 0; x < SIZE; ++x) {
                    const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
                    const size_t index = (static_cast<size_t>(y) * SIZE) + static_cast<size_t>(x);
                    if (was[index] != is[index]) {
                        // Stops the test at the first pixel that fails, where a plain expectation
                        // could report thousands. The whole pixel has to lie in one area.
                        ASSERT_TRUE(std::ranges::any_of(
                            areas,
                            [&](const Rect& area) { return area.contains(pixel.min()) && area.contains(pixel.max()); }))
                            << "trial " << trial << ", allowance " << allowance << ": pixel " << x << ", " << y;
                    }
                }
            }
            // One longer than the vertices, because an empty run at the end begins just past the
            // last of them.
            std::vector<bool> isRunStart(now.vertices.size() + 1, false);
            size_t start = 0;
            for (const Recording::Run& run : now.runs) {
                isRunStart[start] = true;
                start += run.count;
            }
            // Looks at each triangle and the one just before it. The first triangle of a run is
            // passed over, as its neighbour belongs to another run.
            for (size_t corner = 3; corner < now.vertices.size(); corner += 3) {
                if (isRunStart[corner]) {
                    continue;
                }
                const auto shares = [&](const Recording& recording) {
                    for (size_t one = corner - 3; one < corner; ++one) {
                        for (size_t other = corner; other < corner + 3; ++other) {
                            if (recording.vertices[one].clipPosition == recording.vertices[other].clipPosition) {
                                return true;
                            }
                        }
                    }
                    return false;
                };
                // Two triangles that met at a corner before the holding must still meet at one
                // after it. The opposite isn't asked: holding may bring triangles together.
                ASSERT_TRUE(!shares(found) || shares(now)) << "trial " << trial << ": torn at " << corner;
            }
        }
    }
}

} // namespace
} // namespace brackwell
