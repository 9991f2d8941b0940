#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/ChangedAreas.h"
#include "engine/render/gl/ColorBuffer.h"
#include "engine/render/gl/PictureCopy.h"
#include "engine/render/gl/StillPicture.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace brackwell::Renderer {
namespace {

// A quarter of a level above whole levels of 255, which every way that a driver has of clearing makes the same.
constexpr Color BACKGROUND{8.25F / 255, 18.25F / 255, 20.25F / 255, 1};
constexpr float SCREEN_DEPTH = 10000;
// A shape that drifts slowly, as ambient motion does, is drawn again once it has come this far, and not before.
constexpr float DRIFT_PIXELS = 0.5F;
// And where it has drifted for this many frames, or stopped short of the allowance, it is put exactly in its place.
constexpr int MOST_HELD_FRAMES = 30;
// But that waits while the screen is drawn nearly whole, and while it keeps a still picture, for as long as this at
// most: it would then draw again all that lies beneath wherever anything had been held back, as a dialog opens or fades
// in, for a difference of a level or half a pixel under it. Once the picture is let go, the screen rests.
constexpr int MOST_HELD_FRAMES_UNDER_STILL = 300;
// Frames that draw nothing, after which the copies of a still picture are readied: the start-up's first waits.
constexpr int IDLE_FRAMES_BEFORE_READYING = 3;
// A frame readies what is hidden only if it has taken less than this so far. A step of it can take some milliseconds
// (a page of sprites, the text of a screen), and the frame must still end well within its time.
constexpr double READYING_BEFORE_SECONDS = 0.008;

struct View {
    // Null for the window.
    RenderTexture* target;
    Rect pixels;
    Mat4 worldToClip;
    Color clearColor;
    // What the view is drawn into; the window's views share the screen's.
    Batcher::Recording* recording;
};

// Where the picture of the window is kept between frames, so that a frame draws only what has changed: the window's
// own framebuffer where it keeps its picture, or one of our own that is copied to it.
class Screen {
public:
    Batcher::Recording drawing;
    Batcher::Recording shown;
    // What has been drawn since the window last showed the frame.
    std::vector<ScreenArea> unshown;
    // For how many frames in a row some shape has been shown short of where it is.
    int heldFrames = 0;
    StillPicture still;

    // Binds it, made anew whenever the window changes its size. Says whether it still holds the last picture.
    bool bind(IVec2 size) {
        if (Platform::window().keepsPicture()) {
            buffer.release();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            const bool isKept = isInWindow && size == bufferSize;
            isInWindow = true;
            bufferSize = size;
            return isKept;
        }
        isInWindow = false;
        bufferSize = size;
        return buffer.bind(size);
    }

    unsigned id() const { return isInWindow ? 0 : buffer.id(); }
    // How many times over the shapes beneath a still picture must cover the screen, where the picture is a copy of it.
    float leastLayersCopied() const {
        return isInWindow ? StillPicture::LEAST_LAYERS : StillPicture::LEAST_LAYERS_COPIED;
    }
    int keptPixels() const { return buffer.pixels() + still.pixels(); }

    // The software driver makes machine code for each pair of framebuffers that it copies between, at the first copy,
    // and that takes tens of milliseconds. Where the screen is the window's own framebuffer, the copies of a still
    // picture to and from it are readied early, in frames that draw nothing, one a frame: not in the first frame of the
    // first dialog that fades in.
    void readyCopies(IVec2 size) {
        if (!isInWindow || copiesReadied == 2 || ++idleFrames < IDLE_FRAMES_BEFORE_READYING ||
            !still.shapes().vertices.empty()) {
            return;
        }
        still.readyCopies(0, size, copiesReadied == 1);
        ++copiesReadied;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Into the window's own framebuffer, for it to be presented: all of it, or where a window keeps what it is given,
    // the areas drawn in this frame.
    void copyToWindow() {
        if (isInWindow) {
            return;
        }
        std::vector<Rect> areas;
        if (Platform::window().keepsCopies()) {
            for (const ScreenArea& area : unshown) {
                areas.emplace_back(area.x, area.y, area.width, area.height);
            }
        } else {
            areas.emplace_back(0, 0, bufferSize.x, bufferSize.y);
        }
        copier.draw(buffer.texture(), bufferSize, 0, areas);
    }

private:
    ColorBuffer buffer;
    PictureCopy copier;
    IVec2 bufferSize{0};
    bool isInWindow = false;
    int idleFrames = 0;
    int copiesReadied = 0;
};

struct State {
    Batcher batcher;
    Screen screen;
    // The node whose first frame is to be readied in this one.
    Ref<Node> readying;
    // The views that are being drawn, innermost last.
    std::vector<View> views;
    // Also keeps a camera that sees its own output from drawing without end.
    std::vector<const Camera*> camerasDrawn;
    bool isDrawing = false;
    bool isCapturing = false;
    bool isScreenStale = true;
    int drawCalls = 0;
    int framesShown = 0;
};

State& state() {
    static State instance;
    return instance;
}

// Viewports are whole pixels.
Rect rounded(const Rect& rect) {
    return Rect::fromCorners(glm::round(rect.min()), glm::max(glm::round(rect.min()), glm::round(rect.max())));
}

void setPixels(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
    const IVec2 corner = rect.min();
    const IVec2 size = rect.size();
    set(corner.x, corner.y, size.x, size.y);
}

// Shapes are recorded for the view. GL is set up as the view will be drawn, for graphics that draw on their own.
void bind(const View& view) {
    if (view.target) {
        view.target->beginDrawing();
        glDisable(GL_SCISSOR_TEST);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glEnable(GL_SCISSOR_TEST);
        setPixels(glScissor, rounded(Canvas::screenRect()));
    }
    setPixels(glViewport, view.pixels);
    state().batcher.recordInto(*view.recording, view.pixels);
}

void clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Leaves the texture as it is when the camera sees what it drew last.
void drawIntoTexture(const View& view) {
    if (view.target->isNewPicture(*view.recording, view.clearColor)) {
        clear(view.clearColor);
        state().batcher.play(*view.recording);
        view.target->endDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void drawShownTextures(const std::vector<DrawEntry>& entries) {
    for (const Camera* camera : Camera::all()) {
        const auto showsTarget = [&](const DrawEntry& entry) {
            return entry.drawer && entry.state.alpha > 0 && entry.drawer->shownTexture() == camera->targetTexture.get();
        };
        if (camera->isActiveAndEnabled() && camera->targetTexture && std::ranges::any_of(entries, showsTarget)) {
            drawCamera(*camera);
        }
    }
}

void drawEntries(const View& view, const std::vector<DrawEntry>& entries) {
    Painter painter(state().batcher, view.worldToClip, view.pixels.size());
    if (!view.target && view.clearColor.a > 0) {
        Painter(state().batcher, Mat4(1), view.pixels.size()).drawRect({}, {-1, -1, 2, 2}, {}, view.clearColor);
    }
    for (const DrawEntry& entry : entries) {
        if (entry.drawer && entry.state.alpha > 0) {
            painter.begin(entry.node->worldMatrix(), entry.state.tint.withAlpha(entry.state.tint.a * entry.state.alpha),
                          entry.state.mask);
            Scene::guarded([&] { entry.drawer->draw(painter); });
        }
    }
    painter.flush();
}

void drawView(View view, const std::vector<DrawEntry>& entries) {
    state().batcher.flush();
    drawShownTextures(entries);

    Batcher::Recording ownRecording;
    if (view.target || !view.recording) {
        view.recording = &ownRecording;
    }
    state().views.push_back(view);
    bind(view);
    drawEntries(view, entries);
    if (view.target) {
        drawIntoTexture(view);
    }
    state().views.pop_back();
    if (!state().views.empty()) {
        bind(state().views.back());
    } else {
        state().batcher.stopRecording();
    }
}

// Into the bound framebuffer, where the areas are, from the background up. They are left within the canvas.
void drawAreas(std::vector<Rect>& areas, const Batcher::Recording& recording) {
    if (areas.empty()) {
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    const Rect canvas = rounded(Canvas::screenRect());
    for (Rect& area : areas) {
        setPixels(glScissor, area);
        clear(BACKGROUND);
        area = area.overlapWith(canvas);
    }
    state().batcher.play(recording, areas);
    glDisable(GL_SCISSOR_TEST);
    finishPass();
}

bool isWithin(std::span<const Rect> inner, std::span<const Rect> outer) {
    return std::ranges::all_of(inner, [&](const Rect& area) {
        return std::ranges::any_of(outer, [&](const Rect& bound) {
            return glm::all(glm::lessThanEqual(bound.min(), area.min())) &&
                   glm::all(glm::lessThanEqual(area.max(), bound.max()));
        });
    });
}

// Draws the still picture's `shapes` on the screen where `changed`, and copies them from there, since a driver may
// sample a texture a level apart in a framebuffer of its own: so the frame's `areas` grow to take in where that was.
void mendStill(Screen& screen, const Batcher::Recording& shapes, std::vector<Rect> changed, std::vector<Rect>& areas,
               Vec2 screenSize) {
    // Within the screen: a software driver takes its time to make the code for a copy that reaches past its edges.
    const Rect whole = Rect::fromCorners(Vec2(0), screenSize);
    for (Rect& area : changed) {
        area = area.overlapWith(whole);
    }
    std::erase_if(changed, [](const Rect& area) { return area.area() <= 0; });
    if (changed.empty()) {
        return;
    }
    if (!isWithin(changed, areas)) {
        areas = {whole};
        screen.unshown.push_back({0, 0, static_cast<int>(whole.width), static_cast<int>(whole.height)});
    }
    std::vector<Rect> drawn = changed;
    glBindFramebuffer(GL_FRAMEBUFFER, screen.id());
    drawAreas(drawn, shapes);
    screen.still.copyFrom(screen.id(), changed);
}

// Where the screen shows more of the frame's first shapes than the still picture holds, as they are but for a little,
// the picture is made anew from a copy of it: as when a dialog begins to open over what the last frame showed, which
// is then not drawn again. Says how many vertices it holds then, or none.
size_t holdFromScreen(Screen& screen, std::vector<Rect>& areas, Vec2 screenSize) {
    StillPicture& still = screen.still;
    const size_t onScreen = alikeVertices(screen.shown, screen.drawing, DRIFT_PIXELS);
    const float leastLayers = still.shapes().vertices.empty() ? screen.leastLayersCopied() : StillPicture::LEAST_LAYERS;
    if (onScreen <= still.shapes().vertices.size() || onScreen == screen.drawing.vertices.size() ||
        !StillPicture::isWorthKeeping(screen.drawing, onScreen, areas, screenSize, leastLayers)) {
        return 0;
    }
    Batcher::Recording shapes = firstOf(screen.drawing, onScreen);
    const std::vector<Rect> changed = changedAreas(screen.shown, shapes);
    if (!StillPicture::isLittleOf(changed, screenSize)) {
        return 0;
    }
    still.bind(IVec2(screenSize));
    still.copyFrom(screen.id(), {{Rect::fromCorners(Vec2(0), screenSize)}});
    mendStill(screen, shapes, changed, areas, screenSize);
    still.hold(std::move(shapes));
    glBindFramebuffer(GL_FRAMEBUFFER, screen.id());
    return onScreen;
}

// How many of the frame's first vertices the screen's still picture holds, made or brought up to date where that is
// worth it. What it must show anew is drawn on the screen and copied from there. Leaves the screen bound.
size_t holdStill(Screen& screen, std::vector<Rect>& areas, Vec2 screenSize) {
    StillPicture& still = screen.still;
    // One that has long gone unused is let go; where there is none, the frame may yet be worth one.
    if (still.isLongUnused(areas, screenSize) && !still.shapes().vertices.empty()) {
        still.release();
        return 0;
    }
    // One that is under the frame is kept as it is, though the screen shows more of the frame's shapes: what has come
    // over it since may be about to change, as a dialog beneath one that opens may close.
    if (still.isUnder(screen.drawing)) {
        return still.shapes().vertices.size();
    }
    if (const size_t held = holdFromScreen(screen, areas, screenSize); held > 0) {
        return held;
    }
    size_t held = still.shapes().vertices.size();
    // What the picture shows before it is brought up to date.
    const Batcher::Recording* shown = &still.shapes();
    if (!still.isAlignedWith(screen.drawing)) {
        // Where the frame begins with fewer of its shapes, as when something comes or goes beneath, the picture is
        // mended where the rest of them were, unless that is most of it.
        held = sharedVertices(still.shapes(), screen.drawing);
        const bool isMendable =
            held > 0 &&
            StillPicture::isWorthKeeping(screen.drawing, held, areas, screenSize, screen.leastLayersCopied()) &&
            !StillPicture::isMostOf(changedAreas(still.shapes(), firstOf(screen.drawing, held)), screenSize);
        if (!isMendable) {
            still.release();
            held = sharedVertices(screen.shown, screen.drawing);
            if (!StillPicture::isWorthKeeping(screen.drawing, held, areas, screenSize, StillPicture::LEAST_LAYERS)) {
                return 0;
            }
            shown = &screen.shown;
        }
    }
    Batcher::Recording shapes = firstOf(screen.drawing, held);
    std::vector<Rect> changed = changedAreas(*shown, shapes);
    const Rect whole = Rect::fromCorners(Vec2(0), screenSize);
    still.bind(IVec2(screenSize));
    if (shown == &screen.shown && StillPicture::isMostOf(changed, screenSize)) {
        // The screen shows them under much else, so they are quicker drawn whole than copied and mended.
        changed = {whole};
    } else if (shown == &screen.shown) {
        // It shows them with a little more over them.
        still.copyFrom(screen.id(), {{whole}});
    }
    mendStill(screen, shapes, changed, areas, screenSize);
    still.hold(std::move(shapes));
    glBindFramebuffer(GL_FRAMEBUFFER, screen.id());
    return held;
}

// Draws what has changed since the last frame into the kept picture. Says whether anything has.
bool drawScreen(Vec2 screenSize) {
    Screen& screen = state().screen;
    const bool isStale = std::exchange(state().isScreenStale, false);
    const bool isKept = screen.bind(IVec2(screenSize)) && !isStale;
    const Rect whole = Rect::fromCorners(Vec2(0), screenSize);
    std::vector<Rect> areas{whole};
    const bool isStillKept = !screen.still.shapes().vertices.empty();
    const int mostHeldFrames = isStillKept ? MOST_HELD_FRAMES_UNDER_STILL : MOST_HELD_FRAMES;
    const bool isExactDue = state().isCapturing || screen.heldFrames >= mostHeldFrames;
    if (isKept && isExactDue && (state().isCapturing || isStillKept)) {
        areas = changedAreas(screen.shown, screen.drawing);
        screen.heldFrames = 0;
    } else if (isKept) {
        // An exact comparison that is due waits only where the screen is drawn nearly whole anyway.
        std::optional<Batcher::Recording> asDrawn;
        if (isExactDue) {
            asDrawn = screen.drawing;
        }
        HeldChanges changes = changedAreasHoldingDrift(screen.shown, screen.drawing, DRIFT_PIXELS);
        if (asDrawn && !StillPicture::isMostOf(changes.areas, screenSize)) {
            screen.drawing = std::move(*asDrawn);
            areas = changedAreas(screen.shown, screen.drawing);
            screen.heldFrames = 0;
        } else {
            areas = std::move(changes.areas);
            screen.heldFrames = changes.heldCount > 0 ? screen.heldFrames + 1 : 0;
        }
    } else {
        screen.still.release();
    }
    if (!areas.empty()) {
        for (Rect& area : areas) {
            area = area.overlapWith(whole);
            const IVec2 corner = area.min();
            const IVec2 size = area.size();
            screen.unshown.push_back({corner.x, corner.y, size.x, size.y});
        }
        const size_t still = isKept ? holdStill(screen, areas, screenSize) : 0;
        if (still > 0) {
            // What lies beneath is copied, and only the rest is drawn over it.
            screen.still.copyTo(screen.id(), areas);
            glBindFramebuffer(GL_FRAMEBUFFER, screen.id());
            glEnable(GL_SCISSOR_TEST);
            const Rect canvas = rounded(Canvas::screenRect());
            for (Rect& area : areas) {
                area = area.overlapWith(canvas);
            }
            state().batcher.play(restOf(screen.drawing, still), areas);
            glDisable(GL_SCISSOR_TEST);
            finishPass();
        } else {
            drawAreas(areas, screen.drawing);
        }
        screen.copyToWindow();
    } else if (isKept && !state().isCapturing) {
        // A screen at rest has no use for the picture either, and it is as large as the screen.
        if (!screen.still.shapes().vertices.empty() && screen.still.isLongUnused({}, screenSize)) {
            screen.still.release();
        }
        screen.readyCopies(IVec2(screenSize));
    }
    std::swap(screen.shown, screen.drawing);
    screen.drawing.clear();
    // A window that shows all of every frame shows what a capture drew along with the next change.
    if (!Platform::window().keepsPicture()) {
        const bool isChanged = !screen.unshown.empty();
        screen.unshown.clear();
        return isChanged;
    }
    return !screen.unshown.empty();
}

// Runs `draw` as a piece of work of its own, unless it is part of one already.
template <class F>
void asOuterPass(F draw) {
    const bool isOutermost = !std::exchange(state().isDrawing, true);
    if (isOutermost) {
        Platform::window().makeContextCurrent();
        GlyphAtlas::trim();
        state().camerasDrawn.clear();
    }
    draw();
    state().isDrawing = !isOutermost;
}

bool hasTimeToSpare() {
    return Platform::clock().realSeconds() - Time::realTime() < READYING_BEFORE_SECONDS;
}

// Paints the pictures and text under the node into a recording that is never played, as the frame that shows them
// would, and uploads the textures that they use; a camera whose picture it shows draws that. Other graphics are left
// alone, since drawing them may change what they show next. Done again in each frame that asks, which costs little
// once the textures are up, and keeps them from being let go for want of use before the node is shown.
void readyUnder(Node& hidden, Vec2 screen, const Mat4& worldToClip) {
    if (!hasTimeToSpare()) {
        return;
    }
    // Its children, since the node itself is what hides them.
    std::vector<DrawEntry> entries;
    for (const std::unique_ptr<Node>& child : hidden.children()) {
        std::ranges::copy(DrawOrder::of(*child), std::back_inserter(entries));
    }
    drawShownTextures(entries);
    if (!hasTimeToSpare()) {
        return;
    }
    Batcher::Recording unseen;
    state().batcher.recordInto(unseen, Rect::fromCorners(Vec2(0), screen));
    Painter painter(state().batcher, worldToClip, screen);
    for (const DrawEntry& entry : entries) {
        if (entry.state.alpha > 0 && (dynamic_cast<Image*>(entry.drawer) || dynamic_cast<Label*>(entry.drawer))) {
            painter.begin(entry.node->worldMatrix(), entry.state.tint.withAlpha(entry.state.tint.a * entry.state.alpha),
                          entry.state.mask);
            Scene::guarded([&] { entry.drawer->draw(painter); });
        }
    }
    painter.flush();
    state().batcher.stopRecording();
    for (const Batcher::Recording::Run& run : unseen.runs) {
        if (run.brush.texture && hasTimeToSpare()) {
            run.brush.texture->bind();
        }
    }
}

} // namespace

bool drawFrame() {
    bool isChanged = false;
    asOuterPass([&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);

        const Vec2 screen = Canvas::screenSize();
        Mat4 worldToClip(1);
        worldToClip[0].x = 2 * Canvas::pixelsPerUnit() / screen.x;
        worldToClip[1].y = 2 * Canvas::pixelsPerUnit() / screen.y;
        worldToClip[2].z = 1 / SCREEN_DEPTH;
        drawView({nullptr, Rect::fromCorners(Vec2(0), screen), worldToClip, Color::clear(), &state().screen.drawing},
                 DrawOrder::ofScreen());
        isChanged = drawScreen(screen);
        if (Node* const hidden = std::exchange(state().readying, {})) {
            readyUnder(*hidden, screen, worldToClip);
        }
    });
    state().drawCalls = state().batcher.takeDrawCalls();
    state().framesShown += isChanged ? 1 : 0;
    return isChanged;
}

void drawAnew() {
    state().isScreenStale = true;
}

void readyHidden(Node& node) {
    state().readying = &node;
}

void drawCamera(const Camera& camera) {
    asOuterPass([&] {
        if (std::ranges::find(state().camerasDrawn, &camera) == state().camerasDrawn.end()) {
            state().camerasDrawn.push_back(&camera);
            drawView({camera.targetTexture.get(), rounded(camera.pixelRect()), camera.worldToClip(), camera.clearColor,
                      state().views.empty() ? nullptr : state().views.back().recording},
                     camera.drawOrder());
        }
    });
}

Bitmap capture() {
    state().isCapturing = true;
    drawFrame();
    state().isCapturing = false;
    state().screen.bind(IVec2(Canvas::screenSize()));
    Bitmap picture = readFramebuffer(Canvas::screenSize());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::BYTES_PER_PIXEL) {
        picture.pixels[alpha] = 255;
    }
    return picture;
}

bool isCapturing() {
    return state().isCapturing;
}

std::vector<ScreenArea> takeChangedAreas() {
    return std::exchange(state().screen.unshown, {});
}

int framesShown() {
    return state().framesShown;
}

int keptPixels() {
    return state().screen.keptPixels();
}

int drawCalls() {
    return state().drawCalls;
}

} // namespace brackwell::Renderer
