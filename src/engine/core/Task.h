// The one coroutine type. A task starts at once, runs to its first wait, and goes on by itself whether or not the
// Task object is kept. It belongs to the object whose method it is (for a free function, to its first argument
// when that is a node, a component or any other Tracked), and ends at its current wait when that is destroyed.
//
// Take other arguments by value, since they must outlive the first wait, and never make a capturing lambda a task.
#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace brackwell {

// What a coroutine shares with the Task objects that name it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    bool isDone() const { return status != Status::ACTIVE; }
    bool isCancelled() const { return status == Status::CANCELLED; }
    void cancel();

    void begin(std::coroutine_handle<> frame, const Tracked* newOwner);
    void resume();
    void finish();
    // A task that is awaited straight from its call, by a task of the same owner, is a step of that task: they are
    // cancelled together.
    void await(const std::shared_ptr<TaskState>& other, bool isStep);

private:
    friend struct TaskScheduler;
    enum class Status { ACTIVE, FINISHED, CANCELLED };

    Status status = Status::ACTIVE;
    std::coroutine_handle<> coroutine;
    const Tracked* owner = nullptr;
    std::weak_ptr<TaskState> step;
    std::vector<std::shared_ptr<TaskState>> waiters;
};

template <class T = void>
class Task;

namespace detail {

template <class T>
struct ResultState : TaskState {
    std::optional<T> result;
};
template <>
struct ResultState<void> : TaskState {};

void logCurrentException();

template <class First = int, class... Rest>
const Tracked* findOwner(const First& first = {}, const Rest&...) {
    if constexpr (std::is_convertible_v<const First*, const Tracked*>) {
        return &first;
    } else if constexpr (std::is_convertible_v<const First&, const Tracked*>) {
        return first;
    } else {
        return nullptr;
    }
}

template <class T>
struct PromiseBase {
    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
    void return_value(T value) { state->result = std::move(value); }
};
template <>
struct PromiseBase<void> {
    std::shared_ptr<ResultState<void>> state = std::make_shared<ResultState<void>>();
    void return_void() {}
};

template <class T>
struct Promise : PromiseBase<T> {
    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise> frame) noexcept { frame.promise().state->finish(); }
    };

    template <class... Args>
    explicit Promise(const Args&... args) {
        this->state->begin(std::coroutine_handle<Promise>::from_promise(*this), findOwner(args...));
    }
    Task<T> get_return_object() { return Task<T>(this->state); }
    std::suspend_never initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { logCurrentException(); }
};

} // namespace detail

// Awaiting a task that was cancelled goes on, with T's default value. An empty Task counts as done.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::ResultState<T>> shared) : state(std::move(shared)) {}

    bool isDone() const { return !state || state->isDone(); }
    void cancel() const {
        if (state) {
            state->cancel();
        }
    }

    auto operator co_await() const& { return Awaiter{state, false}; }
    auto operator co_await() && { return Awaiter{state, true}; }

private:
    friend class Component;

    struct Awaiter {
        std::shared_ptr<detail::ResultState<T>> awaited;
        bool isTemporary;

        // Always passes through await_suspend, so that a task cancelled while it was running stops here.
        bool await_ready() const { return false; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> frame) {
            TaskState& waiter = *frame.promise().state;
            if (!awaited || awaited->isDone()) {
                return waiter.isCancelled();
            }
            waiter.await(awaited, isTemporary);
            return true;
        }
        T await_resume() const {
            if constexpr (!std::is_void_v<T>) {
                return awaited && awaited->result ? *awaited->result : T();
            }
        }
    };

    std::shared_ptr<detail::ResultState<T>> state;
};

// Turns a callback into something to await: hand a copy to the callback, and await task().
template <class T = void>
class Completion {
public:
    Task<T> task() const { return Task<T>(state); }

    template <class... Value>
    void complete(Value&&... value) const {
        if (state->isDone()) {
            return;
        }
        if constexpr (!std::is_void_v<T>) {
            state->result.emplace(std::forward<Value>(value)...);
        }
        state->finish();
    }

private:
    std::shared_ptr<detail::ResultState<T>> state = std::make_shared<detail::ResultState<T>>();
};

// What the wait functions below give a task to await.
struct [[nodiscard]] Wait {
    enum class Phase { UPDATE, END_OF_FRAME };

    std::function<bool()> isOver;
    Phase phase = Phase::UPDATE;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) {
        return park(frame.promise().state);
    }
    void await_resume() const {}

private:
    bool park(std::shared_ptr<TaskState> task);
};

Wait nextFrame();
Wait waitFrames(int count);
// Game time. Takes at least one frame.
Wait waitSeconds(float seconds);
// The wall clock, which also runs while the app is in the background. Zero does not wait.
Wait waitRealSeconds(double seconds);
// Asks now, and then once a frame.
Wait waitUntil(std::function<bool()> condition);
// After this frame's late updates.
Wait endOfFrame();

// The scene's side of tasks.
struct TaskScheduler {
    static void resumeDue(Wait::Phase phase);
    // Frees the frames of ended tasks. No task may be running.
    static void collect();
    static void cancelAll();
};

} // namespace brackwell
