// The monkey's memory of which controls it has touched and where they led. It draws the monkey to what it has tried
// least, also when that lies a few screens away.
#pragma once

#include <map>
#include <string>

namespace brackwell {

class Curiosity {
public:
    void noteSeen(const std::string& screen, const std::string& control) { screens[screen][control]; }
    void noteTouched(const std::string& screen, const std::string& control) { ++screens[screen][control].touches; }
    void noteLedTo(const std::string& screen, const std::string& control, std::string next) {
        screens[screen][control].ledTo = std::move(next);
    }

    // Above 0. The control has been seen.
    double appealOf(const std::string& screen, const std::string& control) const;

private:
    struct Memory {
        int touches = 0;
        std::string ledTo;
    };

    double appealOf(const Memory& control, const std::string& screen, int screensAhead) const;

    std::map<std::string, std::map<std::string, Memory>> screens;
};

} // namespace brackwell
