// Takes the lesson that is on the screen of this process, by touches alone: turns Pipkin's pages, copies the pointing
// hand, and plays as the plain bot does when it is left to itself.
#pragma once

#include "bot/Bot.h"

namespace brackwell {

class Pupil {
public:
    // The seed decides its free play.
    explicit Pupil(DriverOperations& driver, unsigned seed = 1)
        : driver(driver), bot(driver, Bot::Style::PLAIN, seed) {}

    // What Pipkin's text box says, without markup; empty while there is none.
    static std::string pipkinText();

    // Starts a lesson by itself, from the menu or the offline screen.
    void begin(int lesson);
    // Does what is asked next, and lets the game settle.
    void takeTurn();
    // Each of these throws a DriverError when the lesson does not get there.
    void playUntil(const std::string& partOfText);
    // `onNewPage` is called once for each text, before the pupil answers it.
    void finish(const std::function<void(const std::string&)>& onNewPage = {});

private:
    void followHand();
    void settle();

    DriverOperations& driver;
    Bot bot;
    int turns = 0;
};

} // namespace brackwell
