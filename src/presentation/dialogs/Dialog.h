// The one manager through which every dialog opens. A request with "stack" shows at once over whatever is open; any
// other waits until no dialog is showing. The callback runs once the dialog has gone.
#pragma once

#include "presentation/dialogs/DialogScript.h"

#include <deque>

namespace brackwell {

class Dialog : public Component {
public:
    static constexpr float ANIM_IN_OUT_TIME = 0.25f;
    static constexpr float ANIM_SMALL_SCALE = 0.95f;

    static inline Ref<Dialog> instance;

    static void addToQueue(std::string name, Dictionary args = {}, DialogCallback callback = {});
    static void showNextDialog();
    // Without a dialog, closes the topmost one that is not closing already.
    static void close(DialogScript* dialog = nullptr);
    // Drops every request and open dialog, with no callback, animation or sound.
    static void killAllDialogs();
    // Takes at least one frame.
    static Task<> waitForAllClosed();

    // The dialog on top, which it stays while it animates out.
    static DialogScript* currentDialog();
    static bool isShowing() { return currentDialog() != nullptr; }
    static DialogScript* stackTop();
    // Bottom first, without those that are closing.
    static std::vector<DialogScript*> openDialogs();
    // Whether any dialog is animating in or out.
    static bool isInTransition();

    // The topmost open dialog of a class.
    template <class T>
    static T* findOpen() {
        T* found = nullptr;
        for (DialogScript* dialog : openDialogs()) {
            if (auto* match = dynamic_cast<T*>(dialog)) {
                found = match;
            }
        }
        return found;
    }

    float transitionXOffset() const { return canvasRect->size().x; }
    float transitionYOffset() const { return canvasRect->size().y / 2; }

private:
    DESCRIBED;

    void awake() override;
    void start() override { showNextDialog(); }
    void onDestroy() override;
    void show(DialogInfo request);
    void closePrivate(DialogScript& dialog);
    Task<> animateOut(Ref<DialogScript> dialog);
    void finishClosingDialog(DialogScript& dialog);

    // Requests made before there is a manager wait here for one.
    static inline std::deque<DialogInfo> queue;

    Ref<Node> canvasRect;
    Ref<Image> maskTemplate;
    Ref<DialogScript> current;
    std::vector<Ref<DialogScript>> stack;
    std::vector<Task<>> transitions;
};

} // namespace brackwell
