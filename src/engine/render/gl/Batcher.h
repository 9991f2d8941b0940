// Gathers triangles and draws them in few calls. A shape joins an earlier batch of the same brush whenever nothing
// drawn since then overlaps it, so sprites and text may alternate freely while every shader stays trivial. The batches
// are kept in a recording, which is drawn later, or not at all when it shows nothing new.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Brush.h"
#include "engine/render/gl/GlObject.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace brackwell {

class Batcher {
public:
    struct Vertex {
        Vec4 clipPosition;
        Vec2 uv;
        // Premultiplied, so no alpha at all means that the colour is added.
        std::array<std::uint8_t, 4> color;
    };

    // A pass's batches in the order that they are drawn, each with the viewport that was set for it.
    struct Recording {
        struct Run {
            Brush brush;
            // Of the brush's texture when the run was recorded.
            std::uint64_t stamp = 0;
            Rect viewport;
            size_t count = 0;

            bool operator==(const Run&) const = default;
        };

        // An opaque rectangle whose two triangles start at `at` in `vertices`. What it hides of the shapes before it in
        // its pass, the runs from `firstRun` on, is left out only as the recording is played, so that the shapes are
        // compared as they were drawn and a cover that moves changes no more than where it was and where it is.
        struct Cover {
            size_t firstRun = 0;
            size_t at = 0;
        };

        std::vector<Run> runs;
        std::vector<Vertex> vertices;
        // In the order of `at`.
        std::vector<Cover> covers;

        bool operator==(const Recording& other) const;
        void clear();
    };

    // Where flush() puts the batches, in pixels of the viewport that is set now.
    void recordInto(Recording& recording, const Rect& viewport);
    void stopRecording() { recording = nullptr; }
    // A convex polygon.
    void add(Brush brush, std::span<const Vertex> corners);
    // The polygons since the last call move as one, which keeps the search for overlaps short.
    void endShape();
    // Adds everything gathered to the recording.
    void flush();
    // Into the bound framebuffer, with each run's viewport. Given areas, it draws each of them in turn, scissored, with
    // only the triangles that reach into it.
    void play(const Recording& recording, std::span<const Rect> areas = {});

    // For calls that others have made.
    void countDrawCalls(int count) { drawCalls += count; }
    // The number of draw calls since it was last asked.
    int takeDrawCalls();

private:
    struct Batch {
        Brush brush;
        std::vector<Vertex> vertices;
        std::vector<Rect> shapes;
    };

    Batch& batchFor(const Brush& brush, const Rect& bounds);
    // The recording as it is drawn, without what its covers hide. Only covers that reach into one of the areas, or
    // all of them where there are none, need to be applied.
    const Recording& withoutHidden(const Recording& recorded, std::span<const Rect> areas);
    void bindVertexArray();
    void useBrush(const Brush& brush);

    Brush shapeBrush;
    std::vector<Vertex> shapeVertices;
    Vec2 shapeMin{0};
    Vec2 shapeMax{0};

    // Those past `batchCount` are kept for their memory.
    std::vector<Batch> batches;
    size_t batchCount = 0;
    // Of the covers since the last flush: the batch and where in it each starts.
    std::vector<std::pair<size_t, size_t>> covers;
    Recording* recording = nullptr;
    Recording drawn;
    std::vector<Vertex> upload;
    Rect viewport;
    int drawCalls = 0;

    GlObject vertexArray;
    GlObject vertexBuffer;
    std::array<GlObject, 3> programs;
};

} // namespace brackwell
