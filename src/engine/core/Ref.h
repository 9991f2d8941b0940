// A pointer to something that the holder does not own. It reads as null from the moment its target is destroyed,
// so nothing in the scene can dangle.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace brackwell {

class TaskState;

// The base of whatever a Ref can point at, and of whatever can own tasks and callbacks: nodes, components, and any
// plain object that needs the same safety.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { expire(); }

    bool isAlive() const { return *aliveFlag; }

    // Ends every task that this object owns.
    void cancelTasks();

protected:
    // Turns every Ref to this object null and ends its tasks, ahead of its memory being freed.
    void expire();
    void cancelRoutines();
    void adoptRoutine(const std::shared_ptr<TaskState>& task);

private:
    template <class>
    friend class Ref;
    friend class TaskState;

    std::shared_ptr<bool> aliveFlag = std::make_shared<bool>(true);
    std::vector<std::weak_ptr<TaskState>> tasks;
    std::vector<std::weak_ptr<TaskState>> routines;
};

[[noreturn]] void throwNullRef();

// T may be only declared wherever a Ref is just stored, copied or read. Following a null Ref throws, which ends
// the current handler, update or task with a logged exception in place of a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), aliveFlag(object ? static_cast<const Tracked*>(object)->aliveFlag : nullptr) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return aliveFlag && *aliveFlag ? target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) {
            throwNullRef();
        }
        return *object;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> aliveFlag;
};

} // namespace brackwell
