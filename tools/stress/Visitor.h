// A player of the app in this process who takes nothing for granted: a touch may miss, and the app may never come to
// rest. It keeps a trail of what it did, and knows the way back to the menu from anywhere.
#pragma once

#include "driver/Scenario.h"
#include "stress/Screen.h"

#include <random>
#include <set>

namespace brackwell {

class Visitor {
public:
    static constexpr double PATIENCE_SECONDS = 45;

    // The app need not have been launched yet.
    Visitor(Scenario& app, unsigned seed);
    ~Visitor();
    Visitor(const Visitor&) = delete;
    Visitor& operator=(const Visitor&) = delete;

    // From 0 up to, but without, the limit.
    int draw(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    bool chance(double likelihood) { return std::generate_canonical<double, 32>(random) < likelihood; }
    template <class List>
    const auto& anyOf(const List& list) {
        return list[static_cast<std::size_t>(draw(static_cast<int>(std::size(list))))];
    }

    // Runs frames until a player could act. False when that takes too long.
    bool rest(double limitSeconds = PATIENCE_SECONDS);
    // Runs a line of the driver's, and gives whether it worked.
    bool attempt(const std::string& commandLine);
    void tap(const Touchable& control);
    // Stays away for so long that the app fetches its start-up data again.
    void refresh();
    // Drags a swap that makes a match, if the game is at rest and has one.
    void swapBooks();
    // Lets the pupil or the bot make a move, if a word-block game waits for one.
    void takeTurn();

    // By touches alone, giving up any game on the way. Throws a DriverError when there is no way.
    void goHome();

    // Adds a line to the trail, and the present screen to those reached.
    void note(const std::string& deed);
    // Throws a DriverError for what has been logged and is not excused. An exception never is.
    void checkLog();

    Scenario& app;
    std::mt19937 random;
    Words trail;
    std::set<std::string> screens;
    bool printsTrail = false;
    // For a server that misbehaves, about which the app is right to complain.
    bool excusesComplaints = false;

private:
    bool tapFirstOf(const Words& names);
    void stepTowardsHome();

    int logHook;
    Words exceptions;
};

} // namespace brackwell
