// The frame loop. It carries the platform's events into the scene, steps and draws the scene, and tells it about
// focus, pause and quit. The scene is open for as long as this object lives, which needs the platform installed.
#pragma once

namespace brackwell {

struct WindowEvent;

class Engine {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    enum class Drawing { ON, OFF };

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Paced frames, until the app is told to quit.
    void run();

    // One frame at the clock's present time. While the app is paused, only events and transfers are attended to.
    void step(Drawing drawing);

    bool isPaused() const { return paused; }
    // As when the app goes to the background: the scene is told, and the preferences are saved. For an end that
    // leaves no time for another frame, and for the last moment of an ordinary one.
    void pause();

    static void setTargetFrameRate(int framesPerSecond);
    // Ends the app after the current frame.
    static void quit();
    static bool isQuitting();

private:
    void pollPlatform();
    void handle(const WindowEvent& event);
    void setPaused(bool value);
    void setFocused(bool value);

    bool paused = false;
    bool focused = true;
};

} // namespace brackwell
