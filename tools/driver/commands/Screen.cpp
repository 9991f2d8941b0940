// What is on the screen: the labels and nodes as targets, the state, and pictures.
#include "common/text/Text.h"
#include "driver/Extensions.h"
#include "engine/render/Renderer.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {
namespace {

// Case, outer whitespace and line breaks don't count in a comparison, so a label broken as "Play"
// over "Now" matches "play now".
std::string comparable(std::string_view text) {
    std::string plain = Common::toLower(Common::trim(text));
    std::ranges::replace(plain, '\n', ' ');
    return plain;
}

Words textsOnScreen() {
    Words texts;
    for (const ScreenQueries::VisibleText& label : ScreenQueries::visibleTexts()) {
        texts.push_back(label.text);
    }
    return texts;
}

Vec2 locateText(const std::string& words) {
    const std::string wanted = comparable(words);
    // A label that reads exactly as wanted beats one that only contains the words: for "play",
    // "Play" is taken even if "Play again" is there too. Among several of the same rank the last
    // one listed wins.
    std::optional<Vec2> exact;
    std::optional<Vec2> partial;
    for (const ScreenQueries::VisibleText& label : ScreenQueries::visibleTexts()) {
        const std::string text = comparable(label.text);
        // An empty text would be found within every label, so it is made to match none.
        if (!wanted.empty() && text.find(wanted) != std::string::npos) {
            (text == wanted ? exact : partial) = label.position;
        }
    }
    if (!exact && !partial) {
        throw DriverError(
            fmt::format("no visible label reads \"{0}\", among {1}", words, JSON::createJsonString(textsOnScreen())));
    }
    return exact ? *exact : *partial;
}

Vec2 locateNode(const std::string& name) {
    const Node* node = ScreenQueries::activeNode(name);
    if (!node) {
        throw DriverError(fmt::format("no active node is named \"{0}\"", name));
    }
    return ScreenQueries::centerOf(*node);
}

void state(Driver& /*driver*/, const Words& /*arguments*/, Dictionary& reply) {
    // The reporters all write into the same reply, so each needs keys of its own; a repeated key
    // would overwrite the earlier value.
    for (const StateReporter* reporter : StateReporter::all()) {
        reporter->report(reply);
    }
}

void screenshot(Driver& /*driver*/, const Words& arguments, Dictionary& reply) {
    if (!Harness::screenshot().savePng(arguments[0])) {
        throw DriverError("couldn't write " + arguments[0]);
    }
    // Read after the screenshot, since the count is meant for the frame that was drawn for it.
    reply["drawCalls"] = Renderer::drawCalls();
}

const DriverTarget TEXT{"text:Words", locateText};
const DriverTarget NODE{"node:Name", locateNode};
const StateReporter TEXTS{[](Dictionary& reply) { reply["texts"] = textsOnScreen(); }};
const DriverCommand STATE{"state", "dialogs, texts, and what the open game holds", state};
const DriverCommand SCREENSHOT{"screenshot FILE", "writes a PNG; drawCalls: how many its frame took", screenshot};

} // namespace
} // namespace brackwell
