/*
 * Ends the process with SIGKILL after a set number of SQL trace events or frames, or after a span
 * of processor time. The SQLite hook and the frame component feed one shared countdown, which
 * heeds only the unit last lit, while the timed kill is left to a system timer. Only connections
 * opened after prepare are watched.
 */
#include "stress/Fuse.h"

#include "engine/scene/Scene.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <ctime>

namespace brackwell::Fuse {
namespace {

Unit burning = Unit::FRAMES;
int lengthLeft = 0;

void burn(Unit unit) {
    if (unit != burning || lengthLeft <= 0) {
        return;
    }
    // With a length of 2, the first event of the lit unit leaves 1 and the second kills.
    if (--lengthLeft == 0) {
        blow();
    }
}

class FrameCounter : public Component {
    void update() override { burn(Unit::FRAMES); }
};

int watchStatements(sqlite3* database, char** /*error*/, const sqlite3_api_routines* /*routines*/) {
    const auto onStatement = [](unsigned, void*, void*, void*) {
        burn(Unit::STATEMENTS);
        return 0;
    };
    // As each begins, and as it ends.
    return sqlite3_trace_v2(database, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, onStatement, nullptr);
}

void killAfter(int milliseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer);
    const itimerspec due{.it_value = {.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000L}};
    timer_settime(timer, 0, &due, nullptr);
}

} // namespace

void prepare() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchStatements));
}

void light(Unit unit, int length) {
    burning = unit;
    lengthLeft = length;
    Scene::root().createChild("Fuse").addComponent<FrameCounter>();
    if (unit == Unit::MILLISECONDS) {
        killAfter(length);
    }
}

void blow() {
    std::raise(SIGKILL);
    std::abort();
}

} // namespace brackwell::Fuse
