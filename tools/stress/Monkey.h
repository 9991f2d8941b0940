// Makes one random move after another on whatever is on the screen: mostly a touch of a real control, often before
// the last one has had its effect. Every choice follows from the visitor's seed.
#pragma once

#include "stress/Curiosity.h"
#include "stress/Visitor.h"

namespace brackwell {

class Monkey {
public:
    explicit Monkey(Visitor& visitor) : visitor(visitor), harness(visitor.app.harness()) {}

    // Makes a move, waits or doesn't, and checks the log.
    void move();

private:
    std::optional<Touchable> chooseControl();
    Vec2 anywhere();

    void touchControl();
    void touchSeveralAtOnce();
    void touchAnywhere();
    void dragFrom(Vec2 start);
    void play();
    void playWordBlocks();
    void type();
    void pressKey();
    void leaveAndReturn();
    void resize();
    void switchNetwork();
    void openDeveloperPanel();
    void hearFromAFriend();
    void draw();
    void linger();

    Visitor& visitor;
    Harness& harness;
    Curiosity curiosity;
    // The screen and the control of a touch whose outcome is not yet known.
    std::optional<std::pair<std::string, std::string>> lastTouch;
};

} // namespace brackwell
