// What a test can do to a running app, whether it runs in this process (Driver) or in another (DriverProcess). Each
// operation is one command of quillory-drive, and throws a DriverError when that fails.
#pragma once

#include "common/json/JSON.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brackwell {

using Words = std::vector<std::string>;

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class DriverOperations {
public:
    virtual ~DriverOperations() = default;

    // Runs any command, and gives its line of JSON whether it worked or not.
    virtual std::string answer(const Words& command) = 0;

    // Runs any command, such as {"start", "timed", "seed"}.
    JSON run(const Words& command);

    void wait(double seconds);
    void settle() { run({"settle"}); }
    void tap(const std::string& target) { run({"tap", target}); }
    void drag(const std::string& from, const std::string& to) { run({"drag", from, to}); }
    void type(const std::string& text) { run({"type", text}); }
    void key(const std::string& name) { run({"key", name}); }
    void pause() { run({"pause"}); }
    void resume() { run({"resume"}); }
    void network(bool isOn) { run({"network", isOn ? "on" : "off"}); }
    void screenshot(const std::string& file) { run({"screenshot", file}); }

    JSON state() { return run({"state"}); }
    Words dialogs() { return state().getStringArray("dialogs"); }
    Words texts() { return state().getStringArray("texts"); }
    std::optional<std::string> pref(const std::string& key);
    Words log() { return run({"log"}).getStringArray("lines"); }

    // Settles, taps and settles again, as a player who waits for each screen.
    void choose(const std::string& target);
    // Whether a visible label contains the text, in that case.
    bool shows(const std::string& text);
    // Runs frames until a "text:" or any other target is there.
    void waitFor(const std::string& target) { run({"waitfor", target}); }
};

// The document of a reply line that says "ok". Otherwise throws a DriverError about `subject`.
JSON requireOk(const std::string& replyLine, const std::string& subject);

} // namespace brackwell
