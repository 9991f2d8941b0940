/*
 * Checks how recorded drawing is split, compared and judged worth keeping as a picture. Recordings
 * are built by hand from squares of six vertices, so split points and shared lengths are easy to
 * count. The vertices of a run are found by adding up the counts of the runs before it, and the
 * helpers both build and read recordings by that rule. A split is judged by what its two parts
 * draw one after the other, not by how the runs are divided between them.
 */
#include "engine/render/gl/StillPicture.h"

#include <gtest/gtest.h>

namespace brackwell {
namespace {

using Recording = Batcher::Recording;

constexpr Vec2 SCREEN{100, 100};

// A square of the screen, from its bottom-left corner, in pixels: two triangles.
void addSquare(Recording& recording, Vec2 corner, float side, std::uint8_t shade = 255) {
    const auto vertex = [&](Vec2 pixel) {
        // Pixels 0, 50 and 100 become -1, 0 and 1, so a square of side 100 from corner (0, 0)
        // fills the screen.
        const Vec2 clip = pixel / SCREEN * 2.0F - 1.0F;
        return Batcher::Vertex{.clipPosition = {clip, 0, 1}, .uv = {}, .color = {shade, shade, shade, 255}};
    };
    const Vec2 far = corner + side;
    // Both triangles have the diagonal from corner to far, so a square takes six vertices, which
    // the run counts in these tests rely on.
    for (const Vec2 pixel : {corner, Vec2(far.x, corner.y), far, corner, far, Vec2(corner.x, far.y)}) {
        recording.vertices.push_back(vertex(pixel));
    }
}

// Runs of squares: each inner list is a run of one brush, told apart by its blend.
Recording recordingOf(std::initializer_list<std::initializer_list<float>> runs) {
    Recording recording;
    int blend = 0;
    for (const auto& sides : runs) {
        // Blends alternate, so neighbouring runs differ while the first and third have the same
        // one. The counts must add up to the vertices pushed below: {100, 50} makes a run of 12.
        recording.runs.push_back({.brush = {.blend = static_cast<Blend>(blend++ % 2)},
                                  .viewport = Rect::fromCorners(Vec2(0), SCREEN),
                                  .count = sides.size() * 6});
        for (const float side : sides) {
            addSquare(recording, Vec2(0), side);
        }
    }
    return recording;
}

// Each vertex as it is drawn: the brush of its run, and where it is.
std::vector<std::pair<Blend, Vec4>> drawnOf(std::initializer_list<Recording> parts) {
    std::vector<std::pair<Blend, Vec4>> drawn;
    for (const Recording& part : parts) {
        size_t vertex = 0;
        for (const Recording::Run& run : part.runs) {
            EXPECT_GT(run.count, 0U) << "an empty run";
            // The position carries on from one run to the next; at() throws if the counts reach
            // past the vertices.
            for (size_t end = vertex + run.count; vertex < end; ++vertex) {
                drawn.emplace_back(run.brush.blend, part.vertices.at(vertex).clipPosition);
            }
        }
        // A vertex left over here would belong to no run.
        EXPECT_EQ(vertex, part.vertices.size());
    }
    return drawn;
}

TEST(StillPictureTest, ARecordingSplitsAtAnyTriangleIntoAFirstPartAndTheRestThatDrawAsItDoes) {
    // Runs of 12, 6 and 18 vertices: the second starts at 12, the third at 18, and there are 36 in
    // all.
    Recording recording = recordingOf({{100, 50}, {20}, {10, 10, 10}});
    // Squares taken for covers: the first two of a pass of three runs, and one of the last run's pass.
    recording.covers = {{.firstRun = 0, .at = 0}, {.firstRun = 0, .at = 12}, {.firstRun = 2, .at = 24}};
    // 0 and 36 leave one part empty, 12 falls between two runs, and 3, 6, 15 and 24 cut a run in
    // two.
    for (const size_t count : {size_t{0}, size_t{3}, size_t{6}, size_t{12}, size_t{15}, size_t{24}, size_t{36}}) {
        const Recording first = firstOf(recording, count);
        const Recording rest = restOf(recording, count);
        EXPECT_EQ(first.vertices.size(), count);
        EXPECT_EQ(drawnOf({first, rest}), drawnOf({recording})) << "at " << count;

        // Each cover stays with the part that holds all of it, where it is the same square, and hides no run of the
        // other part; one cut in two is left out, since covers only spare drawing.
        size_t kept = 0;
        // Covers of the rest count from its own first vertex, so the split is added back to find
        // the same square in the whole.
        for (const auto& [part, offset] : {std::pair{&first, size_t{0}}, std::pair{&rest, count}}) {
            for (const Recording::Cover& cover : part->covers) {
                ASSERT_LE(cover.at + 6, part->vertices.size()) << "at " << count;
                EXPECT_EQ(part->vertices[cover.at].clipPosition, recording.vertices[cover.at + offset].clipPosition);
                EXPECT_LT(cover.firstRun, part->runs.size());
                ++kept;
            }
        }
        // A split at 3 cuts the cover at 0, and one at 15 cuts the cover at 12; the others leave
        // all three whole.
        EXPECT_EQ(kept, count == 3 || count == 15 ? 2U : 3U) << "at " << count;
    }
    EXPECT_EQ(restOf(recording, 18).covers.front().firstRun, 0U) << "of the run that the rest begins with";
    // This cover reached back to run 0, which is now wholly in the first part, so its run number
    // stops at 0 instead of going below.
    EXPECT_EQ(restOf(recording, 12).covers.front().firstRun, 0U);
    EXPECT_EQ(restOf(recording, 12).covers.back().firstRun, 1U) << "the last run, now the second";
}

TEST(StillPictureTest, TwoRecordingsShareWholeTrianglesInTheSameRunsUntilTheFirstDifference) {
    const Recording recording = recordingOf({{100, 50}, {20}, {10}});
    Recording moved = recording;
    // Vertices 0 to 13 still match, but 14 is the last of its triangle, so the shared length falls
    // back to 12.
    moved.vertices[14].clipPosition.x += 0.01F;
    Recording otherBrush = recording;
    otherBrush.runs[1].brush.cutoff = 0.5F;
    Recording restamped = recording;
    restamped.runs[2].stamp = 7;
    Recording longer = recording;
    addSquare(longer, Vec2(50), 10);
    // The last run grows from 6 to 12 under the same brush. A longer count is no difference in
    // itself, so all 24 vertices are still shared.
    longer.runs.back().count += 6;

    const struct {
        const char* what;
        const Recording& other;
        size_t shared;
    } cases[] = {
        {"the same", recording, 24},
        {"a corner moved in the third triangle", moved, 12},
        {"another brush for the second run", otherBrush, 12},
        {"a texture painted over in the last run", restamped, 18},
        {"a shape more at the end", longer, 24},
    };
    for (const auto& [what, other, shared] : cases) {
        EXPECT_EQ(sharedVertices(recording, other), shared) << what;
        EXPECT_EQ(sharedVertices(other, recording), shared) << what;
    }
}

TEST(StillPictureTest, APictureIsKeptOnlyOfEnoughLayersBeneathMuchThatIsDrawnOrOfMoreBeneathLess) {
    // Each full square is a layer of six vertices, so 18 vertices are three layers. The small
    // square at the end lies beyond every count used below.
    const Recording layers = recordingOf({{100, 100}, {100}, {10}});
    const Recording deep = recordingOf({{100, 100}, {100, 100}, {10}});
    const Rect all = Rect::fromCorners(Vec2(0), SCREEN);
    const Rect half = Rect::fromCorners(Vec2(0), SCREEN * Vec2(1, 0.5F));
    // 32 by 32 pixels of 100 by 100 is about a tenth; the speck, 10 by 10, is a hundredth.
    const Rect tenth = Rect::fromCorners(Vec2(2), Vec2(34));
    const Rect speck = Rect::fromCorners(Vec2(2), Vec2(12));
    constexpr float DRAWN = StillPicture::LEAST_LAYERS;
    constexpr float COPIED = StillPicture::LEAST_LAYERS_COPIED;
    const struct {
        const char* what;
        const Recording& frame;
        size_t vertices;
        Rect changed;
        float leastLayers;
        bool isWorth;
    } cases[] = {
        {"three layers beneath the whole screen", layers, 18, all, DRAWN, true},
        {"two layers beneath the whole screen", layers, 12, all, DRAWN, true},
        {"one layer", layers, 6, all, DRAWN, false},
        {"one layer, copied between framebuffers of ours", layers, 6, all, COPIED, true},
        {"nothing beneath", layers, 0, all, COPIED, false},
        {"three layers beneath half of the screen", layers, 18, half, COPIED, false},
        {"four layers beneath half of the screen", deep, 24, half, DRAWN, true},
        {"four layers beneath a tenth of it", deep, 24, tenth, DRAWN, true},
        {"three layers beneath a tenth of it", deep, 18, tenth, DRAWN, false},
        {"four layers beneath a speck", deep, 24, speck, DRAWN, false},
    };
    // The least number of layers decides for the whole screen. A smaller change asks for more:
    // beneath half of it three layers fail even with COPIED, while four pass with DRAWN.
    for (const auto& [what, frame, vertices, changed, leastLayers, isWorth] : cases) {
        EXPECT_EQ(StillPicture::isWorthKeeping(frame, vertices, std::span(&changed, 1), SCREEN, leastLayers), isWorth)
            << what;
    }
}

} // namespace
} // namespace brackwell
