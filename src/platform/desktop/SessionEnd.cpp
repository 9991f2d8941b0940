#include "platform/desktop/SessionEnd.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <utility>

namespace brackwell {
namespace {

using IoErrorHandler = int (*)(Display* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

// Held by the game's thread whenever it may be changing what a save writes, that is, but for driver calls.
std::mutex gameState;
bool isWatching = false;
std::function<void()> saveBeforeEnd;
std::atomic<bool> isDisplayLost = false;
// Whichever thread first meets the lost display saves; the other waits for the end.
std::atomic<bool> isEnding = false;
struct sigaction formerHangUp{};

[[noreturn]] void waitForTheEnd() {
    for (;;) {
        pause();
    }
}

[[noreturn]] void saveAndEnd() {
    if (isEnding.exchange(true)) {
        waitForTheEnd();
    }
    if (saveBeforeEnd) {
        saveBeforeEnd();
    }
    std::fflush(nullptr);
    _exit(SessionEnd::EXIT_STATUS);
}

// Xlib ends the process itself when its handler returns, so this one does not return.
int displayLost(Display* /*display*/) {
    saveAndEnd();
}

void hangUp(int /*signal*/) {
    std::raise(SIGTERM);
}

void handleIoErrors() {
    // SDL has loaded Xlib, so this finds it without linking it here.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (auto* setHandler =
            xlib ? reinterpret_cast<SetIoErrorHandler>(SDL_LoadFunction(xlib, "XSetIOErrorHandler")) : nullptr) {
        setHandler(displayLost);
    }
}

// SDL turns SIGTERM into a request to quit, when it is let handle signals at all.
void treatHangUpAsTerm() {
    struct sigaction term{};
    sigaction(SIGTERM, nullptr, &term);
    if (term.sa_handler == SIG_DFL || term.sa_handler == SIG_IGN) {
        return;
    }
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
    isEnding = false;
    isDisplayLost = false;
    handleIoErrors();
    treatHangUpAsTerm();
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
    close(wakeUp[0]);
    close(wakeUp[1]);
    sigaction(SIGHUP, &formerHangUp, nullptr);
}

void SessionEnd::watch(int connection) const {
    // Asks for no data, so that nothing is taken from Xlib's reading: only the far end's closing wakes this.
    std::array<pollfd, 2> watched{pollfd{.fd = connection, .events = POLLRDHUP},
                                  pollfd{.fd = wakeUp[0], .events = POLLIN}};
    while (poll(watched.data(), watched.size(), -1) < 0) {
    }
    isDisplayLost = watched[0].revents != 0;
    const std::scoped_lock lock(gameState);
    if (isWatching) {
        saveAndEnd();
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
    if (isDisplayLost) {
        waitForTheEnd();
    }
    gameState.lock();
}

} // namespace brackwell
