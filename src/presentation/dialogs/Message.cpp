#include "presentation/dialogs/Message.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/script/ScriptCommandManager.h"
#include "presentation/widgets/EdgeSlider.h"

namespace brackwell {

DESCRIBE(Message) {
    FIELDS(label, edgeSlider);
    HANDLERS(onClick);
}

void Message::awake() {
    instance = this;
    label->setText("");
    edgeSlider->setActive(true);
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
    edgeSlider->slide(true);
    timer.emplace(DISPLAYTIME);
}

void Message::update() {
    if (timer && timer->isExpired()) {
        timer.reset();
        scriptCommand.clear();
        edgeSlider->slide(false, {this, &Message::showNextInQueue});
    }
}

void Message::onClick() {
    Log::info("clicked message");
    if (!scriptCommand.empty()) {
        timer->forceExpire();
        ScriptCommandManager::execute(std::exchange(scriptCommand, ""));
    }
}

} // namespace brackwell
