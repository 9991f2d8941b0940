#include "engine/Engine.h"

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutPass.h"
#include "platform/Platform.h"

#include <algorithm>
#include <utility>

namespace brackwell {
namespace {

constexpr double PAUSED_NAP_SECONDS = 1;
constexpr double PAUSED_TRANSFER_NAP_SECONDS = 0.05;

double frameSeconds = 1.0 / Engine::DEFAULT_FRAME_RATE;
bool isQuitAsked = false;

} // namespace

Engine::Engine() {
    isQuitAsked = false;
    Platform::setWarningReceiver([](const std::string& message) { Log::write(LogType::WARNING, message); });
    EventSystem::reset();
    Scene::open(Platform::clock().realSeconds());
}

Engine::~Engine() {
    Scene::notifyQuit();
    Scene::close();
    Platform::preferences().save();
    Platform::setWarningReceiver({});
}

void Engine::run() {
    Clock& clock = Platform::clock();
    // Says whether the sleep ended before `due`, as it does when a transfer has finished.
    const auto wakesEarly = [&clock](double due) {
        clock.sleep(due - clock.realSeconds());
        return clock.realSeconds() < due;
    };
    double frameDue = clock.realSeconds();
    bool isEarly = false;
    while (!isQuitAsked) {
        step(Drawing::ON);
        if (paused && !isQuitAsked) {
            Platform::window().waitForEvent(Platform::http().isBusy() ? PAUSED_TRANSFER_NAP_SECONDS
                                                                      : PAUSED_NAP_SECONDS);
        }
        // Counted from when the last frame was due, so that oversleeping doesn't add up; but lost time isn't made up.
        const bool mayRunEarly = !isEarly;
        if (mayRunEarly) {
            frameDue = std::max(frameDue + frameSeconds, clock.realSeconds());
        }
        // A reply that comes in meanwhile is handled at once, in a frame of its own, rather than up to a frame later;
        // the frame that was due still comes, so that nothing that moves skips a step. One such frame between two
        // that were due is enough.
        isEarly = wakesEarly(frameDue);
        while (isEarly && !mayRunEarly) {
            isEarly = wakesEarly(frameDue);
        }
    }
}

void Engine::step(Drawing drawing) {
    if (paused) {
        pollPlatform();
        return;
    }
    Scene::beginFrame(Platform::clock().realSeconds());
    EventSystem::beginFrame();
    pollPlatform();
    Scene::update();
    LayoutPass::run();
    Platform::audio().update();
    // Transfers go on while the frame is drawn, which can take long (a screen's first), and again before it is shown:
    // a connection whose next step waited for the next frame would make its reply come frames later.
    Platform::http().moveAlong();
    if (drawing == Drawing::ON && !paused && Renderer::drawFrame()) {
        Platform::http().moveAlong();
        Platform::window().present(Renderer::takeChangedAreas());
    }
    Scene::endFrame();
}

void Engine::pollPlatform() {
    while (const std::optional<WindowEvent> event = Platform::window().pollEvent()) {
        Scene::guarded([&] { handle(*event); });
    }
    Platform::http().poll();
}

void Engine::handle(const WindowEvent& event) {
    EventSystem::handle(event);
    switch (event.type) {
    case WindowEvent::Type::FOCUS_GAINED: setFocused(true); break;
    case WindowEvent::Type::FOCUS_LOST: setFocused(false); break;
    case WindowEvent::Type::PAUSED: setPaused(true); break;
    case WindowEvent::Type::RESUMED:
        setPaused(false);
        Renderer::drawAnew();
        break;
    case WindowEvent::Type::EXPOSED: Renderer::drawAnew(); break;
    case WindowEvent::Type::QUIT: quit(); break;
    default: break;
    }
}

void Engine::setPaused(bool value) {
    if (std::exchange(paused, value) != value) {
        Platform::audio().setPaused(value);
        Scene::notifyPause(value);
        // An app in the background may be ended without another word.
        Platform::preferences().save();
    }
}

void Engine::pause() {
    Scene::guarded([this] { setPaused(true); });
}

void Engine::setFocused(bool value) {
    if (std::exchange(focused, value) != value) {
        Scene::notifyFocus(value);
    }
}

void Engine::setTargetFrameRate(int framesPerSecond) {
    frameSeconds = 1.0 / framesPerSecond;
}

void Engine::quit() {
    isQuitAsked = true;
}

bool Engine::isQuitting() {
    return isQuitAsked;
}

} // namespace brackwell
