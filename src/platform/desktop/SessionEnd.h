// The end of a desktop session. When the display goes away, as at a logout, the game is given the chance to save and
// the process ends at once: left to themselves, Xlib would end it through exit(), whose clean-up closes the window
// over the dead connection and waits on it for ever, and the graphics driver can spin for ever in a frame that it is
// handing over. A hang-up asks the game to quit, as SIGTERM does, and a game that has not quit a few seconds after it
// was asked ends all the same, saved if its thread is out in the driver. A request that the display refuses, as one on
// a window that another program destroyed, is reported and the game goes on.
#pragma once

#include <functional>
#include <thread>

struct SDL_Window;

namespace brackwell {

class SessionEnd {
public:
    // What the game keeps when the display is lost, for as long as this object lives.
    class Saving {
    public:
        explicit Saving(std::function<void()> save);
        ~Saving();
        Saving(const Saving&) = delete;
        Saving& operator=(const Saving&) = delete;
    };

    static constexpr int EXIT_STATUS = 0;

    // Watches the display of a window that is open, from the thread that runs the game.
    explicit SessionEnd(SDL_Window* window);
    ~SessionEnd();
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // For a call into the graphics driver, which may not come back once the display is gone: while it lasts, a lost
    // display is met from another thread, which can save because the game's thread is held here.
    static void outsideTheGame(const std::function<void()>& call);

private:
    void watch(int connection) const;

    int wakeUp[2] = {-1, -1};
    // Told of each request to end the process, as SIGTERM.
    int asked[2] = {-1, -1};
    std::thread watcher;
};

} // namespace brackwell
