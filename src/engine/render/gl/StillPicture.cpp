#include "engine/render/gl/StillPicture.h"

#include "engine/render/gl/ChangedAreas.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace brackwell {
namespace {

using Recording = Batcher::Recording;

// The frame must draw at least this share of the screen for a picture of what lies beneath to be worth its upkeep.
constexpr float LEAST_SHARE_DRAWN = 0.75F;
// A copy of the screen is made into the picture where no more than this share of it must be mended.
constexpr float MOST_SHARE_MENDED = 0.5F;
// Where a frame draws less of the screen, the shapes must lie this many layers deep beneath what it draws, on average,
// as the tiles and the ice of a frozen board do beneath its snowflakes.
constexpr float LEAST_LAYERS_BENEATH = 4;
// And it must draw at least this share of the screen: a picture for a small change now and then is not worth its
// memory.
constexpr float LEAST_SHARE_OVER_DEEP = 0.05F;
// A picture that no frame has had a use for in this long is let go, since it takes as much memory as the screen.
constexpr int MOST_UNUSED_FRAMES = 30;

// The pixels that a triangle shades on a screen, within its bounds there.
float pixelsOf(std::span<const Batcher::Vertex> corners, const Rect& viewport, const Rect& screen) {
    Vec2 pixels[3];
    for (size_t corner = 0; corner < 3; ++corner) {
        const Vec4& clip = corners[corner].clipPosition;
        pixels[corner] = (Vec2(clip) / clip.w + 1.0F) / 2.0F * viewport.size();
    }
    const Vec2 one = pixels[1] - pixels[0];
    const Vec2 other = pixels[2] - pixels[0];
    const float triangle = std::abs(one.x * other.y - one.y * other.x) / 2;
    return std::min(triangle, boundsOf(corners, viewport).overlapWith(screen).area());
}

bool isSameVertex(const Batcher::Vertex& one, const Batcher::Vertex& other) {
    return one.clipPosition == other.clipPosition && one.uv == other.uv && one.color == other.color;
}

} // namespace

size_t sharedVertices(const Recording& one, const Recording& other) {
    size_t shared = 0;
    for (size_t run = 0; run < one.runs.size() && run < other.runs.size(); ++run) {
        const Recording::Run& mine = one.runs[run];
        const Recording::Run& theirs = other.runs[run];
        if (mine.brush != theirs.brush || mine.stamp != theirs.stamp || mine.viewport != theirs.viewport) {
            break;
        }
        // Whole triangles only, since a run is drawn three corners at a time.
        const size_t common = std::min(mine.count, theirs.count);
        size_t same = 0;
        while (same < common && isSameVertex(one.vertices[shared + same], other.vertices[shared + same])) {
            ++same;
        }
        shared += same - same % 3;
        if (same < mine.count || same < theirs.count) {
            break;
        }
    }
    return shared;
}

size_t alikeVertices(const Recording& shown, const Recording& frame, float allowance) {
    size_t alike = 0;
    for (size_t run = 0; run < shown.runs.size() && run < frame.runs.size(); ++run) {
        const Recording::Run& same = shown.runs[run];
        const Recording::Run& now = frame.runs[run];
        if (same.brush != now.brush || same.viewport != now.viewport || same.count != now.count) {
            break;
        }
        for (size_t corner = alike; corner < alike + same.count; ++corner) {
            if (!isAlike(shown.vertices[corner], frame.vertices[corner], same.viewport, allowance)) {
                return alike;
            }
        }
        alike += same.count;
    }
    return alike;
}

// A cover's two triangles.
constexpr size_t COVER_CORNERS = 6;

Recording firstOf(const Recording& recording, size_t count) {
    Recording first;
    for (size_t taken = 0; const Recording::Run& run : recording.runs) {
        if (taken == count) {
            break;
        }
        first.runs.push_back(run);
        first.runs.back().count = std::min(run.count, count - taken);
        taken += first.runs.back().count;
    }
    first.vertices.assign(recording.vertices.begin(), recording.vertices.begin() + static_cast<std::ptrdiff_t>(count));
    // Covers after the first part hide nothing of it, since what they would hide is to be seen in it.
    std::ranges::copy_if(recording.covers, std::back_inserter(first.covers),
                         [&](const Recording::Cover& cover) { return cover.at + COVER_CORNERS <= count; });
    return first;
}

Recording restOf(const Recording& recording, size_t count) {
    Recording rest;
    size_t firstRun = 0;
    for (size_t skipped = 0; const Recording::Run& run : recording.runs) {
        if (skipped + run.count > count) {
            rest.runs.push_back(run);
            rest.runs.back().count = run.count - (count > skipped ? count - skipped : 0);
        } else {
            ++firstRun;
        }
        skipped += run.count;
    }
    rest.vertices.assign(recording.vertices.begin() + static_cast<std::ptrdiff_t>(count), recording.vertices.end());
    // Covers in the rest hide only what is in it: the first part is a picture by then.
    for (const Recording::Cover& cover : recording.covers) {
        if (cover.at >= count) {
            rest.covers.push_back({.firstRun = std::max(cover.firstRun, firstRun) - firstRun, .at = cover.at - count});
        }
    }
    return rest;
}

bool StillPicture::isUnder(const Recording& frame) const {
    return !held.vertices.empty() && picture && sharedVertices(held, frame) == held.vertices.size();
}

bool StillPicture::isAlignedWith(const Recording& frame) const {
    if (held.vertices.empty() || !picture || frame.runs.size() < held.runs.size()) {
        return false;
    }
    for (size_t run = 0; run < held.runs.size(); ++run) {
        const Recording::Run& mine = held.runs[run];
        const Recording::Run& theirs = frame.runs[run];
        const bool isLast = run + 1 == held.runs.size();
        if (mine.brush != theirs.brush || mine.viewport != theirs.viewport ||
            (isLast ? theirs.count < mine.count : theirs.count != mine.count)) {
            return false;
        }
    }
    return true;
}

namespace {

float shareOf(std::span<const Rect> areas, Vec2 screenSize) {
    const Rect screen = Rect::fromCorners(Vec2(0), screenSize);
    float covered = 0;
    for (const Rect& area : areas) {
        covered += area.overlapWith(screen).area();
    }
    return covered / screen.area();
}

} // namespace

bool StillPicture::isMostOf(std::span<const Rect> areas, Vec2 screenSize) {
    return shareOf(areas, screenSize) >= LEAST_SHARE_DRAWN;
}

bool StillPicture::isLittleOf(std::span<const Rect> areas, Vec2 screenSize) {
    return shareOf(areas, screenSize) <= MOST_SHARE_MENDED;
}

bool StillPicture::isDeepUnder(const Recording& frame, size_t vertices, std::span<const Rect> changed,
                               Vec2 screenSize) {
    const float share = shareOf(changed, screenSize);
    if (vertices == 0 || share < LEAST_SHARE_OVER_DEEP) {
        return false;
    }
    // Each triangle counts with the share of its bounds that lies in the areas, which are apart.
    const Rect screen = Rect::fromCorners(Vec2(0), screenSize);
    float beneath = 0;
    const std::span<const Batcher::Vertex> corners(frame.vertices);
    for (size_t first = 0; const Recording::Run& run : frame.runs) {
        for (size_t corner = first; corner < first + run.count && corner < vertices; corner += 3) {
            const std::span<const Batcher::Vertex> triangle = corners.subspan(corner, 3);
            const Rect bounds = boundsOf(triangle, run.viewport);
            if (bounds.area() <= 0) {
                continue;
            }
            float within = 0;
            for (const Rect& area : changed) {
                within += bounds.overlapWith(area).area();
            }
            if (within > 0) {
                beneath += pixelsOf(triangle, run.viewport, screen) * within / bounds.area();
            }
        }
        first += run.count;
    }
    return beneath >= LEAST_LAYERS_BENEATH * share * screen.area();
}

bool StillPicture::isWorthKeeping(const Recording& frame, size_t vertices, std::span<const Rect> changed,
                                  Vec2 screenSize, float leastLayers) {
    const Rect screen = Rect::fromCorners(Vec2(0), screenSize);
    const float screenPixels = screen.area();
    if (vertices == 0) {
        return false;
    }
    if (!isMostOf(changed, screenSize)) {
        return isDeepUnder(frame, vertices, changed, screenSize);
    }
    float held = 0;
    const std::span<const Batcher::Vertex> corners(frame.vertices);
    for (size_t first = 0; const Recording::Run& run : frame.runs) {
        for (size_t corner = first; corner < first + run.count && corner < vertices; corner += 3) {
            held += pixelsOf(corners.subspan(corner, 3), run.viewport, screen);
        }
        first += run.count;
    }
    return held >= leastLayers * screenPixels;
}

bool StillPicture::isLongUnused(std::span<const Rect> changed, Vec2 screenSize) {
    const bool isUsed = isMostOf(changed, screenSize) || isDeepUnder(held, held.vertices.size(), changed, screenSize);
    unusedFrames = isUsed ? 0 : std::min(unusedFrames + 1, MOST_UNUSED_FRAMES + 1);
    return unusedFrames > MOST_UNUSED_FRAMES;
}

void StillPicture::bind(IVec2 pictureSize) {
    picture.bind(pictureSize);
}

namespace {

void copy(unsigned source, unsigned target, std::span<const Rect> areas) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    for (const Rect& area : areas) {
        const IVec2 min = area.min();
        const IVec2 max = area.max();
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

} // namespace

void StillPicture::copyTo(unsigned target, std::span<const Rect> areas) {
    // One copy between two framebuffers laid out alike is a plain copy of memory for a software driver, cheaper than
    // a draw; several are drawn at once, since the driver finishes what it was asked to draw before each copy.
    if (areas.size() == 1) {
        copy(picture.id(), target, areas);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
    } else {
        copier.draw(picture.texture(), picture.size(), target, areas);
    }
}

void StillPicture::copyFrom(unsigned source, std::span<const Rect> areas) const {
    copy(source, picture.id(), areas);
}

void StillPicture::release() {
    held.clear();
    held.runs.shrink_to_fit();
    held.vertices.shrink_to_fit();
    held.covers.shrink_to_fit();
    picture.release();
}

void StillPicture::readyCopies(unsigned screen, IVec2 screenSize, bool isBackToo) {
    picture.bind(screenSize);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.id());
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (isBackToo) {
        // The very pixel that the screen shows now, copied back alone and as one of several areas.
        const Rect pixel(0, 0, 1, 1);
        copyTo(screen, {{pixel}});
        copyTo(screen, {{pixel, pixel}});
    }
    picture.release();
}

} // namespace brackwell
