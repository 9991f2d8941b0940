#include "platform/desktop/SessionEnd.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace brackwell {
namespace {

using IoErrorHandler = int (*)(Display* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);
using ErrorHandler = int (*)(Display* display, XErrorEvent* error);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);

// A game that has not quit this long after it was asked to is stuck, in the driver or in itself.
constexpr auto QUIT_PATIENCE = std::chrono::seconds(3);
// Then it is saved only if its thread lets go of what a save reads within this time.
constexpr auto SAVE_PATIENCE = std::chrono::seconds(1);
// A window that another program destroyed fails every request after: the first few tell enough.
constexpr int REPORTED_REQUEST_FAILURES = 5;

// Held by the game's thread whenever it may be changing what a save writes, that is, but for driver calls.
std::timed_mutex gameState;
bool isWatching = false;
std::function<void()> saveBeforeEnd;
// Set once the watcher ends the game, when the display is lost or a request to quit goes unheeded: the game's
// thread then waits for the end rather than taking the lock back.
std::atomic<bool> isTakenOver = false;
// Whichever thread first meets the lost display saves; the other waits for the end.
std::atomic<bool> isEnding = false;
std::atomic<int> requestFailures = 0;
struct sigaction formerHangUp{};
struct sigaction formerTerm{};
// Written by the signal handler when the game is asked to end, for the watcher.
std::atomic<int> askedToEnd = -1;

[[noreturn]] void waitForTheEnd() {
    for (;;) {
        pause();
    }
}

// With a signal, the process ends as that signal would have ended it.
[[noreturn]] void end(int signal) {
    std::fflush(nullptr);
    if (signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    _exit(SessionEnd::EXIT_STATUS);
}

[[noreturn]] void saveAndEnd(int signal = 0) {
    if (isEnding.exchange(true)) {
        waitForTheEnd();
    }
    if (saveBeforeEnd) {
        saveBeforeEnd();
    }
    end(signal);
}

// Xlib ends the process itself when its handler returns, so this one does not return.
int displayLost(Display* /*display*/) {
    saveAndEnd();
}

// Xlib's own handler ends the process through exit(), unsaved, for an error that leaves the connection whole.
int requestFailed(Display* /*display*/, XErrorEvent* error) {
    if (requestFailures++ < REPORTED_REQUEST_FAILURES) {
        Platform::warn(fmt::format("Display: request {0}.{1} failed with error {2} on {3:#x}", error->request_code,
                                   error->minor_code, error->error_code, error->resourceid));
    }
    return 0;
}

void hangUp(int /*signal*/) {
    std::raise(SIGTERM);
}

// SDL's handler only notes a request to quit for the game's next look at its events, which a stuck game never takes.
void terminate(int signal) {
    const int saved = errno;
    const char note = 0;
    (void)write(askedToEnd, &note, 1);
    formerTerm.sa_handler(signal);
    // SDL's handler puts itself back in place.
    struct sigaction ours{};
    ours.sa_handler = terminate;
    sigemptyset(&ours.sa_mask);
    sigaction(SIGTERM, &ours, nullptr);
    errno = saved;
}

void handleXErrors() {
    // SDL has loaded Xlib, so this finds it without linking it here.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) {
        return;
    }
    if (auto* setHandler = reinterpret_cast<SetIoErrorHandler>(SDL_LoadFunction(xlib, "XSetIOErrorHandler"))) {
        setHandler(displayLost);
    }
    if (auto* setHandler = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"))) {
        setHandler(requestFailed);
    }
}

// SDL turns SIGTERM into a request to quit, when it is let handle signals at all.
void watchTermination(int note) {
    sigaction(SIGTERM, nullptr, &formerTerm);
    if (formerTerm.sa_handler == SIG_DFL || formerTerm.sa_handler == SIG_IGN ||
        (formerTerm.sa_flags & SA_SIGINFO) != 0) {
        return;
    }
    askedToEnd = note;
    struct sigaction termAction{};
    termAction.sa_handler = terminate;
    sigemptyset(&termAction.sa_mask);
    sigaction(SIGTERM, &termAction, nullptr);
    struct sigaction hangUpAction{};
    hangUpAction.sa_handler = hangUp;
    sigemptyset(&hangUpAction.sa_mask);
    sigaction(SIGHUP, &hangUpAction, &formerHangUp);
}

} // namespace

SessionEnd::Saving::Saving(std::function<void()> save) {
    // Made on the game's thread, which holds the lock.
    saveBeforeEnd = std::move(save);
}

SessionEnd::Saving::~Saving() {
    saveBeforeEnd = {};
}

SessionEnd::SessionEnd(SDL_Window* window) {
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11 || pipe(wakeUp) != 0) {
        return;
    }
    if (pipe(asked) != 0) {
        close(wakeUp[0]);
        close(wakeUp[1]);
        return;
    }
    isEnding = false;
    isTakenOver = false;
    handleXErrors();
    watchTermination(asked[1]);
    gameState.lock();
    isWatching = true;
    watcher = std::thread([this, connection = ConnectionNumber(system.info.x11.display)] { watch(connection); });
}

SessionEnd::~SessionEnd() {
    if (!watcher.joinable()) {
        return;
    }
    // Xlib's handler stays: the window is yet to be closed, and the display may be gone by then.
    isWatching = false;
    const char stop = 0;
    (void)write(wakeUp[1], &stop, 1);
    gameState.unlock();
    watcher.join();
    if (askedToEnd >= 0) {
        sigaction(SIGTERM, &formerTerm, nullptr);
        sigaction(SIGHUP, &formerHangUp, nullptr);
        askedToEnd = -1;
    }
    for (const int end : {wakeUp[0], wakeUp[1], asked[0], asked[1]}) {
        close(end);
    }
}

void SessionEnd::watch(int connection) const {
    using Clock = std::chrono::steady_clock;
    // Asks for no data, so that nothing is taken from Xlib's reading: only the far end's closing wakes this.
    std::array<pollfd, 3> watched{pollfd{.fd = connection, .events = POLLRDHUP},
                                  pollfd{.fd = wakeUp[0], .events = POLLIN}, pollfd{.fd = asked[0], .events = POLLIN}};
    std::optional<Clock::time_point> deadline;
    const auto millisecondsLeft = [&deadline] {
        if (!deadline) {
            return -1;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    };
    for (;;) {
        const int ready = poll(watched.data(), watched.size(), millisecondsLeft());
        if (ready == 0 || watched[0].revents != 0 || watched[1].revents != 0) {
            break;
        }
        if (watched[2].revents != 0 && !deadline) {
            deadline = Clock::now() + QUIT_PATIENCE;
            watched[2].fd = -1;
        }
    }
    const bool isDisplayLost = watched[0].revents != 0;
    const bool isStopped = !isDisplayLost && watched[1].revents != 0;
    const int signal = isDisplayLost ? 0 : SIGTERM;
    isTakenOver = !isStopped;
    if (isDisplayLost || isStopped) {
        gameState.lock();
    } else if (!gameState.try_lock_for(SAVE_PATIENCE)) {
        // The game's own thread is stuck holding the lock, and what it holds may be half changed.
        end(signal);
    }
    const std::scoped_lock lock(std::adopt_lock, gameState);
    if (isWatching) {
        saveAndEnd(signal);
    }
}

void SessionEnd::outsideTheGame(const std::function<void()>& call) {
    if (!isWatching) {
        call();
        return;
    }
    gameState.unlock();
    call();
    // Else the game's thread could take the lock back each frame before the watcher gets it.
    if (isTakenOver) {
        waitForTheEnd();
    }
    gameState.lock();
}

} // namespace brackwell
