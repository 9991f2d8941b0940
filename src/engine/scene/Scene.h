// The app's one tree, and the steps of its frame: start, update, tasks, late update, and freeing what was destroyed.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Scene {
public:
    static void open(double realSeconds);
    // Destroys every node and ends every task.
    static void close();
    static bool isOpen();
    // Always active. It has no rectangle.
    static Node& root();

    // A frame is these three in order. Input goes in after the first; layout and drawing after the second.
    static void beginFrame(double realSeconds);
    static void update();
    static void endFrame();
    static void step(double realSeconds);

    // Each reaches every component that is awake on an active node.
    static void notifyPause(bool isPaused);
    static void notifyFocus(bool hasFocus);
    static void notifyQuit();

    // Runs game code; an exception is logged and ends only that call.
    template <class F>
    static void guarded(F&& function) {
        try {
            function();
        } catch (...) {
            detail::logCurrentException();
        }
    }

private:
    friend class Component;
    friend class Node;

    static bool isRoot(const Node& node);
    static void enlist(Component& component);
    static void freeLater(std::unique_ptr<Tracked> object);
    static void freeDestroyed();
    static void startPending();
    template <class F>
    static void forEachListed(F function);
    template <class F>
    static void forEachAwake(F function);
};

} // namespace brackwell
