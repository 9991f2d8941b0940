/*
 * Runs the engine frame by frame in virtual time and feeds it input. An event goes into the
 * window's queue and is followed by a step, which waits for open requests, advances the clock and
 * runs the frame. The pointer's last position is kept between calls, so a drag can be made of
 * separate presses, moves and releases.
 */
#include "harness/Harness.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "harness/FrameRunner.h"

#include <cmath>

namespace brackwell {
namespace {

using Type = WindowEvent::Type;

// True seconds, after which a server is taken to be hanging and the app's own time limits get their turn.
constexpr double REQUEST_PATIENCE_SECONDS = 20;

// Rounds to the nearest frame: at 60 frames a second 0.4 seconds are 24 frames, and less than half
// a frame is none.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Harness::FRAME_SECONDS));
}

} // namespace

// Members are built in the order of the class: the platform before the engine, and warningLines
// before the hook that writes to it. The hook keeps this, so a Harness must stay where it was
// made.
Harness::Harness(const PlatformOptions& options)
    : platform(options), logHook(Log::addHook([this](LogType type, const std::string& message) {
          if (type != LogType::INFO) {
              warningLines.push_back(message);
          }
      })) {
    Log::setConsoleVerbose(false);
}

Harness::~Harness() {
    // Runs before the members are destroyed, so no message can reach warningLines once it is gone.
    Log::removeHook(logHook);
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Comes before the clock moves, so that the true time a request takes costs no virtual
        // time.
        waitForRequests();
        platform.clock.advance(FRAME_SECONDS);
        if (Platform::isInstalled<FrameRunner>()) {
            Platform::service<FrameRunner>().runFrame(engine);
        } else {
            engine.step(Engine::Drawing::OFF);
        }
    }
}

void Harness::waitForRequests() {
    Http& http = Platform::http();
    if (waitsForRequests && !hasGivenUpWaiting) {
        http.waitUntilIdle(REQUEST_PATIENCE_SECONDS);
    }
    // Once a wait has ended with requests still open, this stays true until they are done, so the
    // 20 seconds are spent once and not on every frame. When the requests are idle it turns false,
    // and the next one is waited for again.
    hasGivenUpWaiting = (waitsForRequests || hasGivenUpWaiting) && http.isBusy();
}

void Harness::wait(double seconds) {
    step(framesIn(seconds));
}

bool Harness::stepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first frame and again after the last, so a limit of 0
    // still checks once, and a condition that already holds costs no frame.
    for (int framesLeft = framesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void Harness::send(WindowEvent event) {
    platform.window.push(std::move(event));
    step();
}

void Harness::sendPointer(Type type, Vec2 point) {
    pointer = point;
    send({.type = type, .x = point.x, .y = point.y});
}

void Harness::press(Vec2 point) {
    sendPointer(Type::POINTER_DOWN, point);
}

void Harness::moveTo(Vec2 point, int frames) {
    // A copy, since sendPointer overwrites pointer on every pass.
    const Vec2 start = pointer;
    for (int frame = 1; frame <= frames; ++frame) {
        // The first move already leaves the start and the last lands on the point: 8 frames go by
        // eighths from 1/8 to 8/8.
        sendPointer(Type::POINTER_MOVE, glm::mix(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void Harness::release() {
    sendPointer(Type::POINTER_UP, pointer);
}

void Harness::tap(Vec2 point) {
    press(point);
    release();
}

void Harness::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    moveTo(to, frames);
    release();
}

void Harness::turnWheel(Vec2 point, float notches) {
    send({.type = Type::WHEEL, .x = point.x, .y = point.y, .wheel = notches});
}

void Harness::type(const std::string& text) {
    send({.type = Type::TEXT, .text = text});
}

void Harness::key(Key key, bool withControl, bool withShift) {
    // Down and up are sent one by one, so the key is held for a frame.
    for (const Type type : {Type::KEY_DOWN, Type::KEY_UP}) {
        send({.type = type, .key = key, .isShiftDown = withShift, .isControlDown = withControl});
    }
}

void Harness::pause() {
    // Pushed without a step of its own, so both events are in the queue for the one frame that
    // send runs. The same goes for resume.
    platform.window.push({.type = Type::FOCUS_LOST});
    send({.type = Type::PAUSED});
}

void Harness::resume() {
    platform.window.push({.type = Type::RESUMED});
    send({.type = Type::FOCUS_GAINED});
    step();
}

Bitmap Harness::screenshot() {
    return Renderer::capture();
}

void Harness::resize(int width, int height, int notchHeight) {
    platform.window.resize(width, height, notchHeight);
    step();
}

} // namespace brackwell
