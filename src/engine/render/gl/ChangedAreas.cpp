#include "engine/render/gl/ChangedAreas.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace brackwell {
namespace {

using Recording = Batcher::Recording;

Vec2 pixelOf(const Batcher::Vertex& vertex, const Rect& viewport) {
    return viewport.min() + (Vec2(vertex.clipPosition) / vertex.clipPosition.w + 1.0F) / 2.0F * viewport.size();
}

// Where shapes may drift, their colours may too, by this many levels of 255 in each channel.
constexpr int COLOR_DRIFT = 1;

bool isColorAlike(const Batcher::Vertex& before, const Batcher::Vertex& after, float allowance) {
    if (before.color == after.color) {
        return true;
    }
    for (size_t channel = 0; channel < before.color.size(); ++channel) {
        if (allowance <= 0 || std::abs(before.color[channel] - after.color[channel]) > COLOR_DRIFT) {
            return false;
        }
    }
    return true;
}

// Drawing one more area costs about as much as this many pixels do.
constexpr float PIXELS_PER_AREA = 32 * 32;
// Where two triangles of a run differ, how many that came or went just before either are looked for, and how many
// after them must be alike to show that the two runs are in step again.
constexpr size_t MOST_TRIANGLES_SKIPPED = 12;
constexpr size_t TRIANGLES_IN_STEP = 2;
// However scattered the changes, there are no more areas than this.
constexpr size_t MOST_AREAS = 24;

Rect unionOf(const Rect& one, const Rect& other) {
    return Rect::fromCorners(glm::min(one.min(), other.min()), glm::max(one.max(), other.max()));
}

float costOfJoining(const Rect& one, const Rect& other) {
    return unionOf(one, other).area() - one.area() - other.area();
}

} // namespace

bool isAlike(const Batcher::Vertex& before, const Batcher::Vertex& after, const Rect& viewport, float allowance) {
    if (before.uv != after.uv || !isColorAlike(before, after, allowance)) {
        return false;
    }
    if (before.clipPosition == after.clipPosition) {
        return true;
    }
    const Vec2 drift = glm::abs(pixelOf(before, viewport) - pixelOf(after, viewport));
    return allowance > 0 && drift.x <= allowance && drift.y <= allowance;
}

Rect boundsOf(std::span<const Batcher::Vertex> corners, const Rect& viewport) {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const Batcher::Vertex& corner : corners) {
        const Vec2 pixel = pixelOf(corner, viewport);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::fromCorners(min, glm::max(min, max));
}

namespace {

// Rectangles of whole pixels that cover every shape added and never overlap. Two are joined whenever that adds fewer
// pixels than drawing one more rectangle costs.
class Areas {
public:
    void add(Rect area) {
        for (;;) {
            const auto joined = std::ranges::find_if(areas, [&](const Rect& other) {
                return other.overlaps(area) || costOfJoining(other, area) <= PIXELS_PER_AREA;
            });
            if (joined == areas.end()) {
                areas.push_back(area);
                return;
            }
            area = unionOf(*joined, area);
            *joined = areas.back();
            areas.pop_back();
        }
    }

    // Grown out to whole pixels, and by one more for the filtering at the edges.
    void add(std::span<const Batcher::Vertex> corners, const Rect& viewport) {
        const Rect bounds = boundsOf(corners, viewport);
        add(Rect::fromCorners(glm::floor(bounds.min()) - 1.0F, glm::ceil(bounds.max()) + 1.0F));
    }

    void addTriangles(std::span<const Batcher::Vertex> vertices, const Rect& viewport) {
        for (size_t corner = 0; corner + 3 <= vertices.size(); corner += 3) {
            add(vertices.subspan(corner, 3), viewport);
        }
    }

    std::vector<Rect> take() {
        while (areas.size() > MOST_AREAS) {
            std::pair<size_t, size_t> cheapest{0, 1};
            for (size_t one = 0; one < areas.size(); ++one) {
                for (size_t other = one + 1; other < areas.size(); ++other) {
                    if (costOfJoining(areas[one], areas[other]) <
                        costOfJoining(areas[cheapest.first], areas[cheapest.second])) {
                        cheapest = {one, other};
                    }
                }
            }
            const Rect joined = unionOf(areas[cheapest.first], areas[cheapest.second]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
            add(joined);
        }
        return std::move(areas);
    }

private:
    std::vector<Rect> areas;
};

bool isSameKind(const Recording::Run& before, const Recording::Run& after) {
    return before.brush == after.brush && before.viewport == after.viewport;
}

struct Triangles {
    std::span<const Batcher::Vertex> vertices;
    const Recording::Run& run;
};

std::vector<Triangles> trianglesOfRuns(const Recording& recording) {
    std::vector<Triangles> runs;
    size_t first = 0;
    for (const Recording::Run& run : recording.runs) {
        runs.push_back({std::span(recording.vertices).subspan(first, run.count), run});
        first += run.count;
    }
    return runs;
}

// Whether two triangles share a corner, as the pieces of one quad or of one bordered panel do.
bool isJoined(std::span<const Batcher::Vertex> one, std::span<const Batcher::Vertex> other) {
    return std::ranges::any_of(one, [&](const Batcher::Vertex& corner) {
        return std::ranges::any_of(
            other, [&](const Batcher::Vertex& next) { return corner.clipPosition == next.clipPosition; });
    });
}

// Where a shape that matches has drifted by no more than the allowance, it is put back as it was in `held`, the
// corners of `after` for the run, and counted; but not where anything joined to it moved further, came or went, since
// the two would then part along the corners that they share.
struct Holding {
    std::span<Batcher::Vertex> held;
    size_t count = 0;
};

// Shapes that match keep their order, so that wherever none but those are drawn the pictures are the same. Those
// added or taken away at either end of a run leave the others matched.
void addChanges(Areas& areas, const Triangles& before, const Triangles& after, float allowance, Holding& holding) {
    const Rect& viewport = after.run.viewport;
    if (before.run.stamp != after.run.stamp) {
        areas.addTriangles(before.vertices, viewport);
        areas.addTriangles(after.vertices, viewport);
        return;
    }
    // Of the shapes that drifted, where each was and is; and the shapes of `after` that were drawn anew.
    std::vector<std::pair<size_t, size_t>> drifted;
    std::vector<size_t> drawnAnew;
    const auto isMoved = [&](size_t old, size_t now) {
        bool isDrifted = false;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Batcher::Vertex& was = before.vertices[old + corner];
            const Batcher::Vertex& is = after.vertices[now + corner];
            if (!isAlike(was, is, viewport, allowance)) {
                drawnAnew.push_back(now);
                return true;
            }
            isDrifted = isDrifted || was.clipPosition != is.clipPosition || was.color != is.color;
        }
        if (isDrifted) {
            drifted.emplace_back(old, now);
        }
        return false;
    };
    const size_t oldCount = before.vertices.size();
    const size_t nowCount = after.vertices.size();
    const size_t shared = std::min(oldCount, nowCount);
    size_t front = 0;
    while (front < shared && !isMoved(front, front)) {
        front += 3;
    }
    size_t back = 0;
    while (front + back < shared && !isMoved(oldCount - back - 3, nowCount - back - 3)) {
        back += 3;
    }
    // Between them, triangles are paired in order, and where a pair differs, a few that came or went are looked for
    // just ahead: so that a shape that comes and another that goes leave the shapes between them paired too.
    const auto isAlikeAt = [&](size_t old, size_t now) {
        for (size_t corner = 0; corner < 3; ++corner) {
            if (!isAlike(before.vertices[old + corner], after.vertices[now + corner], viewport, allowance)) {
                return false;
            }
        }
        return true;
    };
    const size_t oldEnd = oldCount - back;
    const size_t nowEnd = nowCount - back;
    // Whether the triangles from the two places on are alike for a while, and not only by chance.
    const auto isInStep = [&](size_t old, size_t now) {
        for (size_t step = 0; step < TRIANGLES_IN_STEP * 3 && old + step < oldEnd && now + step < nowEnd; step += 3) {
            if (!isAlikeAt(old + step, now + step)) {
                return false;
            }
        }
        return true;
    };
    size_t old = front;
    size_t now = front;
    while (old < oldEnd && now < nowEnd) {
        if (isAlikeAt(old, now)) {
            isMoved(old, now);
            old += 3;
            now += 3;
            continue;
        }
        size_t skip = 3;
        for (; skip <= MOST_TRIANGLES_SKIPPED * 3; skip += 3) {
            if (now + skip < nowEnd && isInStep(old, now + skip)) {
                for (size_t came = now; came < now + skip; came += 3) {
                    areas.add(after.vertices.subspan(came, 3), viewport);
                    drawnAnew.push_back(came);
                }
                now += skip;
                break;
            }
            if (old + skip < oldEnd && isInStep(old + skip, now)) {
                areas.addTriangles(before.vertices.subspan(old, skip), viewport);
                old += skip;
                break;
            }
        }
        if (skip > MOST_TRIANGLES_SKIPPED * 3) {
            isMoved(old, now);
            areas.add(before.vertices.subspan(old, 3), viewport);
            areas.add(after.vertices.subspan(now, 3), viewport);
            old += 3;
            now += 3;
        }
    }
    areas.addTriangles(before.vertices.subspan(old, oldEnd - old), viewport);
    for (; now < nowEnd; now += 3) {
        areas.add(after.vertices.subspan(now, 3), viewport);
        drawnAnew.push_back(now);
    }
    if (holding.held.empty() || drifted.empty()) {
        return;
    }

    // Runs of triangles that follow one another sharing corners, numbered in order.
    std::vector<size_t> groups(nowCount / 3, 0);
    for (size_t triangle = 1; triangle < groups.size(); ++triangle) {
        const bool isSameGroup =
            isJoined(after.vertices.subspan(triangle * 3, 3), after.vertices.subspan(triangle * 3 - 3, 3));
        groups[triangle] = groups[triangle - 1] + (isSameGroup ? 0 : 1);
    }
    std::vector<bool> isGroupDrawn(groups.empty() ? 0 : groups.back() + 1, false);
    for (const size_t corner : drawnAnew) {
        isGroupDrawn[groups[corner / 3]] = true;
    }
    for (const auto& [was, is] : drifted) {
        if (isGroupDrawn[groups[is / 3]]) {
            areas.add(before.vertices.subspan(was, 3), viewport);
            areas.add(after.vertices.subspan(is, 3), viewport);
        } else {
            std::copy_n(before.vertices.begin() + static_cast<std::ptrdiff_t>(was), 3,
                        holding.held.begin() + static_cast<std::ptrdiff_t>(is));
            ++holding.count;
        }
    }
}

} // namespace

namespace {

// Where `held` is given, it is `after`'s corners, and takes back the drift that is allowed.
std::vector<Rect> compare(const Recording& before, const Recording& after, float allowance,
                          std::span<Batcher::Vertex> held, size_t& heldCount) {
    Areas areas;
    const std::vector<Triangles> old = trianglesOfRuns(before);
    const std::vector<Triangles> now = trianglesOfRuns(after);
    const auto addRun = [&](size_t oldRun, size_t nowRun) {
        Holding holding;
        if (!held.empty()) {
            const auto first = static_cast<size_t>(now[nowRun].vertices.data() - after.vertices.data());
            holding.held = held.subspan(first, now[nowRun].vertices.size());
        }
        addChanges(areas, old[oldRun], now[nowRun], allowance, holding);
        heldCount += holding.count;
    };
    const size_t shared = std::min(old.size(), now.size());
    size_t front = 0;
    while (front < shared && isSameKind(old[front].run, now[front].run)) {
        addRun(front, front);
        ++front;
    }
    size_t back = 0;
    while (front + back < shared && isSameKind(old[old.size() - back - 1].run, now[now.size() - back - 1].run)) {
        addRun(old.size() - back - 1, now.size() - back - 1);
        ++back;
    }
    // Between them, the longest list of runs of the same kind in the same order is matched, so that a run that comes
    // and another that goes in one frame leave those around them matched.
    const size_t oldCount = old.size() - front - back;
    const size_t nowCount = now.size() - front - back;
    // The length of the longest such list from each pair of places on.
    std::vector<size_t> longest((oldCount + 1) * (nowCount + 1), 0);
    const auto longestFrom = [&](size_t oldAt, size_t nowAt) -> size_t& {
        return longest[oldAt * (nowCount + 1) + nowAt];
    };
    for (size_t oldAt = oldCount; oldAt-- > 0;) {
        for (size_t nowAt = nowCount; nowAt-- > 0;) {
            longestFrom(oldAt, nowAt) = isSameKind(old[front + oldAt].run, now[front + nowAt].run)
                                            ? longestFrom(oldAt + 1, nowAt + 1) + 1
                                            : std::max(longestFrom(oldAt + 1, nowAt), longestFrom(oldAt, nowAt + 1));
        }
    }
    size_t oldAt = 0;
    size_t nowAt = 0;
    while (oldAt < oldCount || nowAt < nowCount) {
        if (oldAt < oldCount && nowAt < nowCount && isSameKind(old[front + oldAt].run, now[front + nowAt].run) &&
            longestFrom(oldAt, nowAt) == longestFrom(oldAt + 1, nowAt + 1) + 1) {
            addRun(front + oldAt++, front + nowAt++);
        } else if (nowAt == nowCount ||
                   (oldAt < oldCount && longestFrom(oldAt + 1, nowAt) >= longestFrom(oldAt, nowAt + 1))) {
            areas.addTriangles(old[front + oldAt].vertices, old[front + oldAt].run.viewport);
            ++oldAt;
        } else {
            areas.addTriangles(now[front + nowAt].vertices, now[front + nowAt].run.viewport);
            ++nowAt;
        }
    }
    return areas.take();
}

} // namespace

std::vector<Rect> changedAreas(const Recording& before, const Recording& after, float allowance) {
    size_t heldCount = 0;
    return compare(before, after, allowance, {}, heldCount);
}

HeldChanges changedAreasHoldingDrift(const Recording& before, Recording& after, float allowance) {
    HeldChanges changes;
    // A run's shapes are written only once all of them have been compared.
    changes.areas = compare(before, after, allowance, after.vertices, changes.heldCount);
    return changes;
}

} // namespace brackwell
