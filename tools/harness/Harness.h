// The engine on the headless platform, with a finger and a keyboard. It runs 60 frames to a virtual second, as fast as
// it can, and draws only for a screenshot. Positions are screen pixels from the bottom-left corner.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "harness/ScreenQueries.h"
#include "platform/Bitmap.h"
#include "platform/headless/HeadlessPlatform.h"

#include <functional>
#include <string>
#include <vector>

namespace brackwell {

class Harness {
public:
    static constexpr double FRAME_SECONDS = 1.0 / Engine::DEFAULT_FRAME_RATE;
    static constexpr int DRAG_FRAMES = 8;

    explicit Harness(const PlatformOptions& options = {});
    virtual ~Harness();

    // --- Time

    void step(int frames = 1);
    void wait(double seconds);
    // Whether the condition came true in time.
    bool stepUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    // --- Input. Each runs the frames that deliver it.

    void press(Vec2 point);
    void moveTo(Vec2 point, int frames = 1);
    void release();
    void tap(Vec2 point);
    void tap(const Node& node) { tap(ScreenQueries::centerOf(node)); }
    void drag(Vec2 from, Vec2 to, int frames = DRAG_FRAMES);
    void turnWheel(Vec2 point, float notches);
    void type(const std::string& text);
    void key(Key key, bool withControl = false, bool withShift = false);

    // --- The device

    void pause();
    void resume();
    void setNetwork(bool isOn) { platform.device.hasNetwork = isOn; }
    void resize(int width, int height, int notchHeight = 0);

    // Draws the scene as it stands.
    static Bitmap screenshot();

    // --- The log

    // The warnings and errors so far.
    const std::vector<std::string>& warnings() const { return warningLines; }
    std::vector<std::string> takeWarnings() { return std::exchange(warningLines, {}); }

    HeadlessPlatform platform;
    // While this is on, the clock stands still for a request on its way. Turn it off to see a request time out.
    bool waitsForRequests = true;

private:
    void send(WindowEvent event);
    void sendPointer(WindowEvent::Type type, Vec2 point);
    void waitForRequests();

    Engine engine;
    std::vector<std::string> warningLines;
    int logHook;
    Vec2 pointer{0};
    bool hasGivenUpWaiting = false;
};

} // namespace brackwell
