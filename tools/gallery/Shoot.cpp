#include "gallery/Shoot.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

namespace brackwell {
namespace {

void paintNotch(Bitmap& picture, int notchHeight) {
    Bitmap notch = Bitmap::blank(picture.width / 3, notchHeight);
    for (std::size_t alpha = 3; alpha < notch.pixels.size(); alpha += Bitmap::BYTES_PER_PIXEL) {
        notch.pixels[alpha] = UINT8_MAX;
    }
    picture.paste(notch, (picture.width - notch.width) / 2, 0);
}

bool shoot(const Shot& shot) {
    Scenario app;
    app.options.width = shot.screen.width;
    app.options.height = shot.screen.height;
    app.options.notchHeight = shot.screen.notchHeight;
    shot.entry->stage(app);

    Bitmap picture = app.harness().screenshot();
    paintNotch(picture, shot.screen.notchHeight);
    return picture.savePng(shot.file) && app.unexpectedWarnings().empty();
}

[[noreturn]] void shootAndExit(const Shot& shot) {
    try {
        _exit(shoot(shot) ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}: {1}\n", shot.entry->name, failure.what());
        _exit(EXIT_FAILURE);
    }
}

} // namespace

int shootAll(const std::vector<Shot>& shots, int jobs) {
    std::map<pid_t, const Shot*> running;
    int failures = 0;
    for (auto next = shots.begin(); next != shots.end() || !running.empty();) {
        if (next != shots.end() && std::ssize(running) < jobs) {
            const pid_t child = fork();
            if (child < 0) {
                throw std::runtime_error("Couldn't start a process");
            }
            if (child == 0) {
                shootAndExit(*next);
            }
            running[child] = &*next++;
            continue;
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (ended && status != 0) {
            ++failures;
            fmt::print(stderr, "FAILED: {0}\n", ended.mapped()->file);
        }
    }
    return failures;
}

} // namespace brackwell
