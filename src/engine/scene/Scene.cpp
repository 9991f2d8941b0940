#include "engine/scene/Scene.h"

#include "engine/core/Time.h"

namespace brackwell {
namespace {

struct State {
    std::unique_ptr<Node> root;
    // The running components that are yet to start or that have work to do on each frame, in order of enabling.
    std::vector<Component*> listed;
    std::vector<std::unique_ptr<Tracked>> destroyed;
};

// Never destroyed: at exit, a scene that was left open must not run clean-ups against statics that have gone.
State& state() {
    static State& instance = *new State;
    return instance;
}

} // namespace

// By index, since the list grows when a component enables another.
template <class F>
void Scene::forEachListed(F function) {
    for (size_t i = 0; i < state().listed.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Component& component = *state().listed[i]; component.isRunning) {
            guarded([&] { function(component); });
        }
    }
}

template <class F>
void Scene::forEachAwake(F function) {
    for (Component* component : root().getComponentsInChildren<Component>()) {
        if (component->isAwake && component->isAlive()) {
            guarded([&] { function(*component); });
        }
    }
}

void Scene::open(double realSeconds) {
    close();
    Time::reset(realSeconds);
    state().root = std::make_unique<Node>("Scene");
    root().refreshActivity();
}

void Scene::close() {
    if (!isOpen()) {
        return;
    }
    root().destroy();
    TaskScheduler::cancelAll();
    freeDestroyed();
    state().root.reset();
}

bool Scene::isOpen() {
    return state().root != nullptr;
}

Node& Scene::root() {
    if (!isOpen()) {
        throwNullRef();
    }
    return *state().root;
}

void Scene::beginFrame(double realSeconds) {
    Time::beginFrame(realSeconds);
}

// Each component moves on the clock of the hold over its ambient motion, if there is one. Tasks, and whatever runs
// between components, move on the plain clock.
void Scene::update() {
    startPending();
    forEachListed([](Component& component) {
        if (component.isStarted && component.wantsUpdate) {
            Time::useAmbientHold(component.node().findAmbientHold());
            component.update();
        }
    });
    Time::useAmbientHold(nullptr);
    TaskScheduler::resumeDue(Wait::Phase::UPDATE);
    // So that nothing made during this frame is drawn before it has started.
    startPending();
    forEachListed([](Component& component) {
        if (component.isStarted && component.wantsLateUpdate) {
            Time::useAmbientHold(component.node().findAmbientHold());
            component.lateUpdate();
        }
    });
    Time::useAmbientHold(nullptr);
}

void Scene::endFrame() {
    TaskScheduler::resumeDue(Wait::Phase::END_OF_FRAME);
    TaskScheduler::collect();
    freeDestroyed();
}

void Scene::step(double realSeconds) {
    beginFrame(realSeconds);
    update();
    endFrame();
}

void Scene::notifyPause(bool isPaused) {
    forEachAwake([&](Component& component) { component.onApplicationPause(isPaused); });
}

void Scene::notifyFocus(bool hasFocus) {
    forEachAwake([&](Component& component) { component.onApplicationFocus(hasFocus); });
}

void Scene::notifyQuit() {
    forEachAwake([](Component& component) { component.onApplicationQuit(); });
}

bool Scene::isRoot(const Node& node) {
    return &node == state().root.get();
}

void Scene::enlist(Component& component) {
    if (!std::exchange(component.isListed, true)) {
        state().listed.push_back(&component);
    }
}

void Scene::startPending() {
    forEachListed([](Component& component) {
        if (!std::exchange(component.isStarted, true)) {
            component.start();
        }
    });
}

void Scene::freeLater(std::unique_ptr<Tracked> object) {
    state().destroyed.push_back(std::move(object));
}

void Scene::freeDestroyed() {
    std::erase_if(state().listed, [](Component* component) {
        component->isListed = component->isRunning && (component->wantsUpdate || component->wantsLateUpdate);
        return !component->isListed;
    });
    std::exchange(state().destroyed, {}).clear();
}

} // namespace brackwell
