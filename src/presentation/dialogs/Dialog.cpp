/*
 * Takes each dialog from request to callback. Requests wait in a static queue until
 * showNextDialog() lets the front one through, and show() then builds its template, puts it on the
 * stack and starts it. Closing takes a dialog off the stack at once, but it remains the current
 * one until its animation ends, which holds back requests that don't stack. finishClosingDialog()
 * then wakes the dialog below, runs the callback and tries the next request.
 */
#include "presentation/dialogs/Dialog.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "presentation/sound/Sound.h"

#include <algorithm>

namespace brackwell {
namespace {

constexpr Vec3 SMALL_SCALE{Dialog::ANIM_SMALL_SCALE, Dialog::ANIM_SMALL_SCALE, 1};

Task<> fade(DialogScript& dialog, float from, float to) {
    return Tween::value(dialog, from, to, [&dialog](float alpha) { dialog.setAlpha(alpha); },
                        {.time = Dialog::ANIM_IN_OUT_TIME, .ease = Ease::LINEAR});
}

void fadeGlow(DialogScript& dialog, float from, float to, TweenOptions options) {
    if (dialog.backgroundGlow) {
        // Set at once, so that the glow doesn't show at its old strength before the tween's first
        // step.
        dialog.setBackgroundGlowAlpha(from);
        Tween::value(
            dialog, from, to, [&dialog](float alpha) { dialog.setBackgroundGlowAlpha(alpha); }, std::move(options));
    }
}

Task<> animateIn(DialogScript& dialog) {
    dialog.node().setLocalScale(SMALL_SCALE);
    dialog.setAlpha(0);
    Tween::scaleTo(dialog.node(), Vec3(1), {.time = Dialog::ANIM_IN_OUT_TIME, .ease = Ease::LINEAR});
    fadeGlow(dialog, 0, 1, {.time = Dialog::ANIM_IN_OUT_TIME, .ease = Ease::IN_QUAD});
    // The three tweens take equally long, so the fade's task can stand for the whole opening.
    return fade(dialog, 0, 1);
}

template <class T>
T& requireComponent(Node& node) {
    T* existing = node.getComponent<T>();
    return existing ? *existing : node.addComponent<T>();
}

} // namespace

DESCRIBE(Dialog) {
    FIELDS(canvasRect, maskTemplate);
}

void Dialog::awake() {
    instance = this;
}

void Dialog::onDestroy() {
    // The queue is static and would otherwise carry its requests over to a later manager.
    queue.clear();
}

void Dialog::addToQueue(std::string name, Dictionary args, DialogCallback callback) {
    DialogInfo request(std::move(name), std::move(args), std::move(callback));
    // Stacked requests go in front of all others, so showNextDialog() need only look at the first.
    // Of two that wait for a manager, the later one is shown first and ends up underneath.
    const auto place = request.doStack ? queue.begin() : queue.end();
    queue.insert(place, std::move(request));
    showNextDialog();
}

void Dialog::showNextDialog() {
    if (instance && !queue.empty() && (queue.front().doStack || !isShowing())) {
        DialogInfo request = std::move(queue.front());
        queue.pop_front();
        instance->show(std::move(request));
    }
}

void Dialog::show(DialogInfo request) {
    if (!Templates::exists(request.name)) {
        Log::error("Invalid dialog name specified: {0}", request.name);
        // A request that fails here or below is dropped, and its callback doesn't run.
        return;
    }
    std::unique_ptr<Node> tree = Templates::build(request.name);
    const Ref<DialogScript> dialog = tree->getComponent<DialogScript>();
    if (!dialog) {
        Log::error("Dialog.show: the template {0} has no dialog component.", request.name);
        return;
    }
    dialog->canvasGroup = dialog->canvasGroup ? dialog->canvasGroup.get() : &requireComponent<CanvasGroup>(*tree);
    // Whatever a dialog lifts above its own parts stays below the dialogs over it.
    requireComponent<SortingGroup>(*tree);
    if (dialog->useBackgroundMask) {
        // The tint lies outside the dialog's own tree, so the dialog keeps a reference and removes
        // it in onDestroy().
        dialog->tintMask = Templates::clone(maskTemplate->node(), node()).getComponent<Image>();
    }
    node().adopt(std::move(tree));

    // On the stack before init, so that a dialog which init opens lies above it, and so that init may close it.
    current = dialog;
    stack.push_back(dialog);
    // Read now, because the request is moved away in the next step.
    const bool doPlayOpenSound = request.doPlayOpenSound;
    Scene::guarded([&] { dialog->setInfo(std::move(request)); });
    // If init closed the dialog, an opening animation would work against the closing one.
    if (!dialog || dialog->isClosing) {
        return;
    }

    if (dialog->useAnimation) {
        std::erase_if(transitions, [](const Task<>& transition) { return transition.isDone(); });
        transitions.push_back(animateIn(*dialog));
    } else {
        dialog->node().setLocalScale(Vec3(1));
        dialog->node().setLocalPosition(Vec3(0));
        dialog->setAlpha(1);
    }
    if (doPlayOpenSound) {
        Sound::play("Dialog Open");
    }
}

void Dialog::close(DialogScript* dialog) {
    if (DialogScript* target = dialog ? dialog : stackTop(); instance && target && target->isAlive()) {
        instance->closePrivate(*target);
    }
}

void Dialog::closePrivate(DialogScript& dialog) {
    if (dialog.isClosing) {
        return;
    }
    // Must be asked before the erase, which changes what is on top.
    const bool wasOnTop = stackTop() == &dialog;
    const bool doPlayCloseSound = dialog.doPlayCloseSound && dialog.info.doPlayCloseSound;
    std::erase(stack, &dialog);
    dialog.isClosing = true;

    // A dialog that closes beneath another goes at once, without animation.
    if (dialog.useAnimation && wasOnTop) {
        transitions.push_back(animateOut(&dialog));
    } else {
        finishClosingDialog(dialog);
    }
    if (doPlayCloseSound) {
        Sound::play("Dialog Close");
    }
}

// Takes its reference by value, since the coroutine outlives the call and the dialog may be
// destroyed while it waits.
Task<> Dialog::animateOut(Ref<DialogScript> dialog) {
    // A dialog that closes while it is still opening fades from where it has got to, without a flash.
    Tween::stop(dialog->node());
    dialog->canvasGroup->interactable = false;
    fade(*dialog, dialog->canvasGroup->alpha, 0);
    // The glow is gone in a quarter of the time, 0.0625 of 0.25 seconds.
    fadeGlow(*dialog, 1, 0, {.time = ANIM_IN_OUT_TIME / 4, .ease = Ease::LINEAR});
    co_await Tween::scaleTo(dialog->node(), SMALL_SCALE, {.time = ANIM_IN_OUT_TIME, .ease = Ease::OUT_QUAD});
    if (dialog) {
        finishClosingDialog(*dialog);
    }
}

void Dialog::finishClosingDialog(DialogScript& dialog) {
    dialog.node().destroy();
    // With B over A, closing B makes A current and shows it again. Closing A leaves B on top and
    // current, so nothing is shown again.
    if (DialogScript* top = stackTop(); top != current) {
        current = top;
        if (top) {
            Scene::guarded([&] { top->reShow(); });
        }
    }
    // By now current is up to date, so a dialog requested by the callback can open at once if
    // nothing else is showing or waiting.
    Scene::guarded([&] { dialog.info.callback(dialog.args); });
    showNextDialog();
}

void Dialog::killAllDialogs() {
    queue.clear();
    if (!instance) {
        return;
    }
    instance->current = nullptr;
    // The stack is emptied before the first node is destroyed, so the loop runs over a list that
    // nothing else can change.
    for (const Ref<DialogScript>& dialog : std::exchange(instance->stack, {})) {
        if (dialog) {
            dialog->node().destroy();
        }
    }
}

Task<> Dialog::waitForAllClosed() {
    do {
        // This also waits through queued dialogs, because finishClosingDialog() opens the next one
        // in the same call that ends the last.
        co_await nextFrame();
    } while (isShowing());
}

DialogScript* Dialog::currentDialog() {
    return instance ? instance->current.get() : nullptr;
}

DialogScript* Dialog::stackTop() {
    const auto open = openDialogs();
    return open.empty() ? nullptr : open.back();
}

std::vector<DialogScript*> Dialog::openDialogs() {
    std::vector<DialogScript*> open;
    if (instance) {
        // Leaves out references whose dialog has been destroyed without being closed.
        std::ranges::copy_if(instance->stack, std::back_inserter(open), [](DialogScript* dialog) { return dialog; });
    }
    return open;
}

bool Dialog::isInTransition() {
    // Finished tasks may linger in the list until the next animated opening, so its length says
    // nothing.
    return instance && !std::ranges::all_of(instance->transitions, &Task<>::isDone);
}

} // namespace brackwell
