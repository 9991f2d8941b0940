#include "presentation/dialogs/Message.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/DialogScript.h"
#include "presentation/script/ScriptCommandManager.h"
#include "presentation/widgets/EdgeSlider.h"

namespace brackwell {

DESCRIBE(Message) {
    FIELDS(label, edgeSlider, titleGap);
    HANDLERS(onClick);
}

void Message::awake() {
    instance = this;
    label->setText("");
    edgeSlider->setActive(true);
    topPosition = edgeSlider->onPosition;
}

void Message::show(std::string text, std::string clickCommand) {
    if (instance) {
        instance->queue.push_back({std::move(text), std::move(clickCommand)});
        instance->showNextInQueue();
    }
}

void Message::showNextInQueue() {
    if (timer || queue.empty()) {
        return;
    }
    Notice next = std::move(queue.front());
    queue.pop_front();
    showMessage(std::move(next.text), std::move(next.clickCommand));
}

void Message::showMessage(std::string text, std::string command) {
    label->setText(std::move(text));
    scriptCommand = std::move(command);
    edgeSlider->onPosition = onPosition();
    edgeSlider->slide(true);
    timer.emplace(DISPLAYTIME);
}

void Message::update() {
    // A dialog that opens under a notice moves it out of the way of its title.
    if (timer && !timer->isExpired() && std::abs(onPosition() - edgeSlider->onPosition) > 1) {
        edgeSlider->onPosition = onPosition();
        edgeSlider->slide(true);
    }
    if (timer && timer->isExpired()) {
        timer.reset();
        scriptCommand.clear();
        edgeSlider->slide(false, {this, &Message::showNextInQueue});
    }
}

float Message::onPosition() const {
    const DialogScript* dialog = Dialog::currentDialog();
    const Node* title = dialog ? dialog->node().find("Dialog Title") : nullptr;
    if (!title || !title->isActiveInHierarchy()) {
        return topPosition;
    }
    // Depths below the top of the banner's area, which the slider's positions count downwards from.
    const Node& area = *edgeSlider->node().parent();
    const float areaTop = area.rect().max().y;
    const Rect titleRect = title->worldRect();
    const float titleTop = areaTop - area.worldToLocal(Vec3(0, titleRect.max().y, 0)).y;
    const float titleBottom = areaTop - area.worldToLocal(Vec3(0, titleRect.min().y, 0)).y;
    if (titleTop >= -topPosition) {
        return topPosition;
    }
    return -(titleBottom + titleGap + edgeSlider->node().size().y);
}

void Message::onClick() {
    Log::info("clicked message");
    if (!scriptCommand.empty()) {
        timer->forceExpire();
        ScriptCommandManager::execute(std::exchange(scriptCommand, ""));
    }
}

} // namespace brackwell
