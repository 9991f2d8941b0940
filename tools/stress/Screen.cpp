/*
 * Reads the live scene to tell which screen is up, what can be touched and what is still under
 * way. Touchables are gathered from the draw order, each with a repeatable name and a position.
 * That list is a snapshot, so isInReach asks the event system again when it is called. No state is
 * kept here between calls.
 */
#include "stress/Screen.h"

#include "driver/Extensions.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "game/Game.h"
#include "library/LibraryViewUI.h"
#include "online/player/PlayerData.h"
#include "presentation/dialogs/Dialog.h"
#include "shell/Loading.h"
#include "shell/dev/DevPanel.h"
#include "shell/menu/MainMenu.h"
#include "wordguess/WordGuess.h"

#include <algorithm>

namespace brackwell {
namespace {

// What follows in a line of the log differs from run to run.
constexpr std::size_t LONGEST_LABEL = 20;

// Disabled components don't count, so a node whose only handler is switched off has none.
template <class Handler>
bool has(const Node& node) {
    return std::ranges::any_of(node.components(), [](const auto& component) {
        return component->isEnabled() && dynamic_cast<const Handler*>(component.get());
    });
}

// Digits go before the final cut, which keeps the slash and up to 19 letters after it. A node
// "Slot 3 - new" labelled "Level 12" gives "Slot /Level ".
std::string nameOf(const Node& node) {
    const auto* label = node.getComponentInChildren<Label>();
    std::string name = node.name.substr(0, node.name.find(" - ")) + "/" + (label ? label->plainText() : "");
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    return name.substr(0, name.find('/') + LONGEST_LABEL);
}

// The node that takes the touches in two opposite corners, if one does.
const Node* shield() {
    const Node* corner = EventSystem::hitAt({1, 1});
    return corner == EventSystem::hitAt(Canvas::screenSize() - 1.0f) ? corner : nullptr;
}

} // namespace

bool Touchable::isInReach() const {
    const Node* hit = EventSystem::hitAt(position);
    return node && hit && hit->isBeneath(*node);
}

std::string Screen::name() {
    // The first match wins, so the order is one of precedence: a dialog over a game gives the
    // dialog's name, not "Game".
    if (Loading::isVisible()) {
        return "Curtain";
    }
    if (DevPanel::isShowing() && !Dialog::isShowing()) {
        return "Developer Panel";
    }
    if (const DialogScript* dialog = Dialog::currentDialog()) {
        return dialog->info.name;
    }
    if (const Game* game = Game::instance) {
        return game->isFTUE() ? "Lesson" : game->isReplay ? "Replay" : "Game";
    }
    if (WordGuess::isLaunched()) {
        return "Word Guess";
    }
    if (MainMenu::instance->libraryView->isActive()) {
        return "Library";
    }
    return PlayerData::isSignedOut() ? "Signed Out" : MainMenu::didGetStartupData ? "Menu" : "Offline";
}

std::vector<Touchable> Screen::touchables() {
    const Node* front = shield();
    const Rect screen = Rect::fromCorners(Vec2(0), Canvas::screenSize());
    std::vector<Touchable> found;
    const Node* previous = nullptr;
    for (const DrawEntry& entry : DrawOrder::ofScreen()) {
        Node& node = *entry.node;
        // Of several entries in a row for one node, only the first is judged.
        if (std::exchange(previous, &node) == &node) {
            continue;
        }
        // What was found so far lies behind the shield, so it goes. The shield itself may still be
        // added below.
        if (&node == front) {
            found.clear();
        }
        const bool takesDrags = has<DragHandler>(node);
        if (!entry.state.blocksRaycasts ||
            !(takesDrags || has<PointerClickHandler>(node) || has<PointerDownHandler>(node))) {
            continue;
        }
        const auto* control = node.getComponent<Control>();
        // The centre stands for the whole control: if it is masked or off the screen, the control
        // is left out, even when an edge still shows.
        const Vec2 position = ScreenQueries::centerOf(node);
        if ((!control || control->acceptsInput()) && screen.contains(position) &&
            !entry.isMaskedAt(Canvas::screenToWorld(position))) {
            found.push_back({&node, nameOf(node), position, takesDrags});
        }
    }
    return found;
}

const char* Screen::busyWith() {
    for (const SettleCondition* condition : SettleCondition::all()) {
        if (condition->isBusy()) {
            return condition->name;
        }
    }
    return nullptr;
}

} // namespace brackwell
