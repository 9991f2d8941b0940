/*
 * Builds a row's rich text from its line, and again whenever the line or the stack's visibility
 * changes.
 */
#include "shell/dev/DevLogEntry.h"

#include "common/scene/Colors.h"
#include "engine/render/CanvasGroup.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

constexpr float STACK_DARKENING = 0.3f;

// Escaping keeps markup in a logged message from being read as tags.
std::string colored(Color color, std::string_view literalText) {
    return fmt::format("<color=#{0}>{1}</color>", Common::hexFromColor(color), RichText::escape(literalText));
}

} // namespace

DESCRIBE(DevLogEntry) {
    FIELDS(canvasGroup, label);
    HANDLERS(toggleStack);
}

void DevLogEntry::setLine(DevLogLine value) {
    // The choice to show the stack is kept, so a rising count doesn't fold it away.
    shownLine = std::move(value);
    refreshLabel();
}

void DevLogEntry::toggleStack() {
    isShowingStack = !isShowingStack;
    refreshLabel();
}

void DevLogEntry::refreshLabel() {
    const std::string repeats = shownLine.count > 1 ? fmt::format("(x{0})", shownLine.count) : "";
    std::string text = colored(shownLine.color, repeats + shownLine.text);
    if (isShowingStack) {
        // At 0.3 of the way to black, a white line gets a stack in 0.7 grey.
        text += '\n' + colored(Color::lerp(shownLine.color, Color(0, 0, 0, 1), STACK_DARKENING), shownLine.stackText);
    }
    label->setText(text);
}

} // namespace brackwell
