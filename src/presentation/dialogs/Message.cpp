#include "presentation/dialogs/Message.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "presentation/dialogs/ToastClearance.h"
#include "presentation/script/ScriptCommandManager.h"
#include "presentation/widgets/EdgeSlider.h"

#include <algorithm>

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
    if (!instance) {
        return;
    }
    // A notice that is on the screen or waiting for its turn already says it: the same event told again, or a second of
    // its kind, would only keep the banner up long after the news, over the controls beneath it.
    Notice notice{std::move(text), std::move(clickCommand)};
    if ((instance->timer && instance->showing == notice) ||
        std::ranges::find(instance->queue, notice) != instance->queue.end()) {
        return;
    }
    instance->queue.push_back(std::move(notice));
    instance->showNextInQueue();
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
    showing = {text, command};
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
    // Depths below the top of the banner's area, which the slider's positions count downwards from.
    const Node& area = *edgeSlider->node().parent();
    const Node& banner = edgeSlider->node();
    const float areaTop = area.rect().max().y;
    const auto depthOf = [&](float worldY) { return areaTop - area.worldToLocal(Vec3(0, worldY, 0)).y; };
    const float height = banner.size().y;
    float bottom = -topPosition;
    // Each that lies in the way pushes the banner further down, beneath it.
    for (bool didMove = true; didMove;) {
        didMove = false;
        for (const Ref<ToastClearance>& clearance : ToastClearance::active()) {
            const Rect rect = clearance->node().worldRect();
            const float top = depthOf(rect.max().y);
            const float below = depthOf(rect.min().y);
            const bool isAcross =
                rect.max().x > banner.worldRect().min().x && rect.min().x < banner.worldRect().max().x;
            if (isAcross && top < bottom && below > bottom - height) {
                bottom = below + titleGap + height;
                didMove = true;
            }
        }
    }
    return -bottom;
}

void Message::onClick() {
    Log::info("clicked message");
    if (!scriptCommand.empty()) {
        timer->forceExpire();
        ScriptCommandManager::execute(std::exchange(scriptCommand, ""));
    }
}

} // namespace brackwell
