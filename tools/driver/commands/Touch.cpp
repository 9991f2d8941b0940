// The commands of the finger and the keyboard.
#include "driver/Extensions.h"

#include <strings.h>

#include <cctype>

namespace brackwell {
namespace {

// A single letter is worked out from its distance to A: w becomes W, 22 places on, so Key must
// hold its letters in alphabetical order without gaps. Longer names are looked up in the table, in
// any case, so "escape" works as well as "Escape".
Key keyNamed(const std::string& name) {
    static const std::vector<std::pair<const char*, Key>> NAMED{
        {"Return", Key::RETURN}, {"KeypadEnter", Key::KEYPAD_ENTER},
        {"Escape", Key::ESCAPE}, {"Backspace", Key::BACKSPACE},
        {"Delete", Key::DELETE}, {"Tab", Key::TAB},
        {"Space", Key::SPACE},   {"Left", Key::LEFT},
        {"Right", Key::RIGHT},   {"Up", Key::UP},
        {"Down", Key::DOWN},     {"Home", Key::HOME},
        {"End", Key::END}};
    // The cast matters because std::isalpha is undefined for negative values, which a plain char
    // can hold for bytes beyond ASCII.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])) != 0) {
        return static_cast<Key>(static_cast<int>(Key::A) + std::toupper(name[0]) - 'A');
    }
    for (const auto& [known, key] : NAMED) {
        if (strcasecmp(known, name.c_str()) == 0) {
            return key;
        }
    }
    throw DriverError("unknown key \"" + name + "\"");
}

void tap(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    driver.harness.tap(Driver::locate(arguments[0]));
}

void drag(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    // Both ends are located before the finger goes down, so a missing target throws without
    // leaving a press half done. It also means that the end is where it was before the drag began.
    driver.harness.drag(Driver::locate(arguments[0]), Driver::locate(arguments[1]));
}

void type(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    // Refused outright, so that a script which forgot to tap a field fails here and not at some
    // later step.
    if (!driver.harness.platform.window.isTextInputOn()) {
        throw DriverError("no text field has the focus");
    }
    std::string text = arguments[0];
    // The words are joined again with one space between each two, so Hello and there give "Hello
    // there". Wider gaps last only inside a single argument.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        text += " " + arguments[index];
    }
    driver.harness.type(text);
}

void key(Driver& driver, const Words& arguments, Dictionary& /*reply*/) {
    // An unknown name throws in keyNamed(), before any key is pressed.
    driver.harness.key(keyNamed(arguments[0]));
}

const DriverCommand TAP{"tap TARGET", "a press and a release", tap};
const DriverCommand DRAG{"drag TARGET TARGET", "a press, a move over several frames, and a release", drag};
const DriverCommand TYPE{"type TEXT...", "text into the focused field", type};
const DriverCommand KEY{"key NAME", "a key such as Return, Escape, Backspace or W", key};

} // namespace
} // namespace brackwell
