/*
 * Takes each shot in a forked process of its own, several at a time. The child stages the entry,
 * saves its pictures and reports through its exit code, which the parent collects and counts. A
 * crash, an exception, a picture that can't be saved or an unexpected warning therefore fails that
 * one shot, and the others carry on.
 */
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
    // Set before the stage or tour runs, since that is what launches the app.
    app.options.width = shot.screen.width;
    app.options.height = shot.screen.height;
    app.options.notchHeight = shot.screen.notchHeight;

    bool areAllSaved = true;
    const auto save = [&](int number) {
        Bitmap picture = app.harness().screenshot();
        paintNotch(picture, shot.screen.notchHeight);
        // With &= every picture is still saved after a failure, and the failure sticks.
        areAllSaved &= picture.savePng(shot.fileOf(number));
    };
    if (shot.entry->tour) {
        // A tour counts from 1, because 0 stands for the only picture of a stage, whose name gets
        // no number.
        int count = 0;
        shot.entry->tour(app, [&] { save(++count); });
    } else {
        shot.entry->stage(app);
        save(0);
    }
    return areAllSaved && app.unexpectedWarnings().empty();
}

[[noreturn]] void shootAndExit(const Shot& shot) {
    try {
        // _exit skips the exit handlers, static destructors and unflushed output that the child
        // has copied from its parent.
        _exit(shoot(shot) ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{0}: {1}\n", shot.entry->name, failure.what());
        _exit(EXIT_FAILURE);
    }
}

} // namespace

std::string Shot::nameOf(int picture) const {
    return picture == 0 ? entry->name : fmt::format("{0}-{1:02}", entry->name, picture);
}

std::string Shot::fileOf(int picture) const {
    return fmt::format("{0}/{1}-{2}x{3}.png", folder, nameOf(picture), screen.width, screen.height);
}

int shootAll(const std::vector<Shot>& shots, int jobs) {
    std::map<pid_t, const Shot*> running;
    int failures = 0;
    for (auto next = shots.begin(); next != shots.end() || !running.empty();) {
        // Fills up to `jobs` children before waiting for one, so `jobs` must be at least 1 for any
        // to start.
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
        // Waits for whichever child ends first. The status is also nonzero for a child killed by a
        // signal, so crashes count. A process that isn't in the map is ignored.
        const auto ended = running.extract(::wait(&status));
        if (ended && status != 0) {
            ++failures;
            fmt::print(stderr, "FAILED: {0}\n", ended.mapped()->fileOf(0));
        }
    }
    return failures;
}

} // namespace brackwell
