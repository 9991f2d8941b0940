#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Batcher.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "platform/Platform.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

namespace brackwell::Renderer {
namespace {

constexpr Color BACKGROUND{0.03F, 0.07F, 0.08F, 1};
constexpr float SCREEN_DEPTH = 10000;

struct View {
    // Null for the window.
    RenderTexture* target;
    Rect pixels;
    Mat4 worldToClip;
    Color clearColor;
};

struct State {
    Batcher batcher;
    // The views that are being drawn, innermost last.
    std::vector<View> views;
    // Also keeps a camera that sees its own output from drawing without end.
    std::vector<const Camera*> camerasDrawn;
    bool isDrawing = false;
    bool isCapturing = false;
    int drawCalls = 0;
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
}

void clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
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

void drawView(const View& view, const std::vector<DrawEntry>& entries) {
    state().batcher.flush();
    drawShownTextures(entries);

    state().views.push_back(view);
    bind(view);
    if (view.target) {
        clear(view.clearColor);
    }
    drawEntries(view, entries);
    if (view.target) {
        view.target->endDrawing();
    }
    state().views.pop_back();
    if (!state().views.empty()) {
        bind(state().views.back());
    }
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

} // namespace

void drawFrame() {
    asOuterPass([] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        clear(BACKGROUND);

        const Vec2 screen = Canvas::screenSize();
        Mat4 worldToClip(1);
        worldToClip[0].x = 2 * Canvas::pixelsPerUnit() / screen.x;
        worldToClip[1].y = 2 * Canvas::pixelsPerUnit() / screen.y;
        worldToClip[2].z = 1 / SCREEN_DEPTH;
        drawView({nullptr, Rect::fromCorners(Vec2(0), screen), worldToClip, Color::clear()}, DrawOrder::ofScreen());
    });
    state().drawCalls = state().batcher.takeDrawCalls();
}

void drawCamera(const Camera& camera) {
    asOuterPass([&] {
        if (std::ranges::find(state().camerasDrawn, &camera) == state().camerasDrawn.end()) {
            state().camerasDrawn.push_back(&camera);
            drawView({camera.targetTexture.get(), rounded(camera.pixelRect()), camera.worldToClip(), camera.clearColor},
                     camera.drawOrder());
        }
    });
}

Bitmap capture() {
    state().isCapturing = true;
    drawFrame();
    state().isCapturing = false;
    Bitmap picture = readFramebuffer(Canvas::screenSize());
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::BYTES_PER_PIXEL) {
        picture.pixels[alpha] = 255;
    }
    return picture;
}

bool isCapturing() {
    return state().isCapturing;
}

int drawCalls() {
    return state().drawCalls;
}

} // namespace brackwell::Renderer
