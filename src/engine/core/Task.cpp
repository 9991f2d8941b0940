/*
 * Keeps the started tasks in one list and the waits they stand at in another. A wait parks its
 * task with a condition, and the scheduler's passes resume those that are due in their phase. A
 * task that finishes resumes its waiters directly, while a cancelled one parks them for a later
 * pass. Ending a task only changes its status: its frame lives until collect destroys it.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <stdexcept>

namespace brackwell {
namespace {

// Sixty steps of a sixtieth must count as a second, whatever the rounding.
constexpr double TIME_TOLERANCE = 1e-5;

struct Parked {
    std::shared_ptr<TaskState> task;
    std::function<bool()> isOver;
    Wait::Phase phase;
};

struct Queues {
    std::vector<std::shared_ptr<TaskState>> frames;
    std::vector<Parked> parked;
};

// Never destroyed, since static objects may own tasks.
Queues& queues() {
    static Queues& instance = *new Queues;
    return instance;
}

// Expired entries are swept out only when the list is full and would have to grow, so most calls
// just append.
void remember(std::vector<std::weak_ptr<TaskState>>& list, const std::shared_ptr<TaskState>& task) {
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const auto& entry) { return entry.expired(); });
    }
    list.push_back(task);
}

void cancelEach(std::vector<std::weak_ptr<TaskState>>& list) {
    for (const auto& entry : std::exchange(list, {})) {
        if (auto task = entry.lock()) {
            task->cancel();
        }
    }
}

// A condition that throws would do so on every frame, so it ends its task.
bool isDue(const Parked& entry) {
    try {
        // An entry without a condition is due at the first pass of its phase: that is how
        // endOfFrame and the waiters of a cancelled task go on.
        return !entry.isOver || entry.isOver();
    } catch (...) {
        detail::logCurrentException();
        entry.task->cancel();
        // The entry is parked once more, and the next pass drops it because its task is done.
        return false;
    }
}

} // namespace

void throwNullRef() {
    throw std::logic_error("A null or destroyed reference was followed.\n" + Log::callStack());
}

// Rethrows the exception being handled to learn its type, so it may be called only while a catch
// block is running.
void detail::logCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        Log::write(LogType::EXCEPTION, exception.what());
    } catch (...) {
        Log::write(LogType::EXCEPTION, "Unknown exception");
    }
}

void Tracked::cancelTasks() {
    cancelEach(tasks);
    cancelRoutines();
}

void Tracked::cancelRoutines() {
    cancelEach(routines);
}

void Tracked::adoptRoutine(const std::shared_ptr<TaskState>& task) {
    remember(routines, task);
}

void Tracked::expire() {
    *aliveFlag = false;
    // The flag must fall first: begin then cancels any task started on this object from here on.
    cancelTasks();
}

void TaskState::begin(std::coroutine_handle<> frame, const Tracked* newOwner) {
    coroutine = frame;
    owner = newOwner;
    queues().frames.push_back(shared_from_this());
    if (owner && owner->isAlive()) {
        remember(const_cast<Tracked*>(owner)->tasks, shared_from_this());
    } else if (owner) {
        // The body still runs up to its first wait, where it stops for good, and collect frees it.
        status = Status::CANCELLED;
    }
}

void TaskState::resume() {
    if (!isDone()) {
        // Whatever was awaited is over, so a later cancel must not reach for it.
        step.reset();
        coroutine.resume();
    }
}

// Runs at a coroutine's final suspension or from Completion. A task cancelled while it was running
// stays cancelled, and its waiters are already parked. Otherwise they run on within this call, one
// after the other.
void TaskState::finish() {
    if (isDone()) {
        return;
    }
    status = Status::FINISHED;
    for (const auto& waiter : std::exchange(waiters, {})) {
        waiter->resume();
    }
}

void TaskState::cancel() {
    if (isDone()) {
        return;
    }
    status = Status::CANCELLED;
    if (auto current = step.lock()) {
        current->cancel();
    }
    // Not resumed from here: the caller may be halfway through destroying a tree.
    for (auto& waiter : std::exchange(waiters, {})) {
        queues().parked.push_back({std::move(waiter), nullptr, Wait::Phase::UPDATE});
    }
}

void TaskState::await(const std::shared_ptr<TaskState>& other, bool isStep) {
    other->waiters.push_back(shared_from_this());
    if (isStep && owner && other->owner == owner) {
        step = other;
        // A task can be cancelled while it runs and then call a step. That step has already begun,
        // so it is ended here.
        if (isCancelled()) {
            other->cancel();
        }
    }
}

// The result goes back to await_suspend: true suspends the task, false lets it run on at once. A
// cancelled task is suspended without being parked, so nothing resumes it.
bool Wait::park(std::shared_ptr<TaskState> task) {
    if (task->isCancelled()) {
        return true;
    }
    if (isOver && isOver()) {
        return false;
    }
    queues().parked.push_back({std::move(task), std::move(isOver), phase});
    return true;
}

Wait nextFrame() {
    return waitFrames(1);
}

Wait waitFrames(int count) {
    return {[due = Time::frameCount() + count] { return Time::frameCount() >= due; }};
}

Wait waitSeconds(float seconds) {
    return {[remaining = static_cast<double>(seconds), frame = Time::frameCount()]() mutable {
        // The question that park asks falls on the starting frame and must not count, so even zero
        // seconds wait for a frame. With 0.05 seconds and steps of a sixtieth, the wait is over on
        // the third frame after.
        if (frame == Time::frameCount()) {
            return false;
        }
        frame = Time::frameCount();
        remaining -= Time::deltaTime();
        return remaining <= TIME_TOLERANCE;
    }};
}

Wait waitRealSeconds(double seconds) {
    return {[due = Time::realTime() + seconds - TIME_TOLERANCE] { return Time::realTime() >= due; }};
}

Wait waitUntil(std::function<bool()> condition) {
    return {std::move(condition)};
}

Wait endOfFrame() {
    return {nullptr, Wait::Phase::END_OF_FRAME};
}

void TaskScheduler::resumeDue(Wait::Phase phase) {
    // The list is taken out first, so a task that waits again while resumed lands in the new list
    // and is not asked twice in one pass. Entries not yet due, or of the other phase, move over
    // too.
    for (Parked& entry : std::exchange(queues().parked, {})) {
        if (entry.task->isDone()) {
            continue;
        }
        if (entry.phase == phase && isDue(entry)) {
            entry.task->resume();
        } else {
            queues().parked.push_back(std::move(entry));
        }
    }
}

void TaskScheduler::collect() {
    // Freeing a frame runs the destructors of its locals, which may start or end other tasks.
    std::vector<std::shared_ptr<TaskState>> ended;
    std::erase_if(queues().frames, [&](const auto& task) {
        if (task->isDone()) {
            ended.push_back(task);
        }
        return task->isDone();
    });
    for (const auto& task : ended) {
        // The handle is cleared before the frame goes, and `ended` keeps the state alive while the
        // destructors run.
        std::exchange(task->coroutine, nullptr).destroy();
    }
}

void TaskScheduler::cancelAll() {
    // Destructors run by collect may start new tasks, so this repeats until none is left.
    while (!queues().frames.empty()) {
        for (const auto& task : std::vector(queues().frames)) {
            task->cancel();
        }
        collect();
    }
    queues().parked.clear();
}

} // namespace brackwell
