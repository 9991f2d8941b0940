/*
 * Draws one weighted random move at a time and carries it out through the harness, the visitor or
 * the server. A control to touch is drawn by the appeal that curiosity gives it, and a later move
 * tells curiosity which screen the touch led to, so lastTouch carries state from move to move.
 * Choices are drawn from the visitor's random stream, so adding, dropping or reordering a draw
 * changes what a given seed does from there on.
 */
#include "stress/Monkey.h"

#include "bot/BoardTactics.h"
#include "common/random/Random.h"
#include "engine/render/Canvas.h"
#include "game/Game.h"
#include "online/api/APIManager.h"
#include "online/player/PlayerData.h"
#include "shell/TouchInput.h"
#include "stress/Stage.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {
namespace {

// These throw away the player, and with them most of what there is to explore.
const Words DRASTIC{"/Delete Account", "/Reset Tutorial", "/Reset Player", "/Sign Out"};
constexpr double APPEAL_OF_DRASTIC = 0.05;

// Each begins so that the developer panel's complaint about it as a sound's name can be told from a real one.
const Words TEXTS{"typed",
                  "typed@example.com",
                  "typed <b>{0}</color> <sprite=\"x\"> &amp; %s",
                  "typed '; DROP TABLE players; -- \\ \"",
                  "typed Ünï 書 كتاب 📚👩‍👩‍👧",
                  "typed\n\tlines",
                  "typed" + std::string(300, 'W')};
const Words GUESSES{"STARE", "CLOUD", "HOUSE", "PLANT", "BRICK", "XXXXX", Stage::WORD_GUESS_ANSWER};
const Words FRIENDS_COMMANDS{"sendPlayerMessage", "sendPlayerMessage", "giftCurrency", "requestCurrency",
                             "joinMatch",         "joinMatch",         "removeFriend", "deletePlayer"};
constexpr Key KEYS[] = {Key::RETURN, Key::ESCAPE, Key::BACKSPACE, Key::DELETE, Key::TAB,
                        Key::SPACE,  Key::LEFT,   Key::RIGHT,     Key::HOME,   Key::END};
constexpr int LETTER_KEYS = 26;
// Width, height and notch.
constexpr glm::ivec3 SIZES[] = {{540, 960, 0}, {540, 1170, 44}, {768, 1024, 0}, {270, 480, 0}, {960, 540, 0}};
// 400 stands twice, which doubles its share of the draws.
constexpr double ABSENCES_SECONDS[] = {0, 2, 40, 400, 400, 2 * 24 * 3600};
constexpr int RACK_SLOTS = 8;

} // namespace

void Monkey::move() {
    struct Move {
        void (Monkey::*make)();
        double weight;
    };
    const std::string screen = Screen::name();
    // Credits the last touch with the screen that is up now. While the curtain is up the outcome
    // is still open, so lastTouch is kept for a later move; otherwise the exchange empties it, and
    // no touch is credited twice.
    if (const auto touch = screen == "Curtain" ? std::nullopt : std::exchange(lastTouch, std::nullopt)) {
        curiosity.noteLedTo(touch->first, touch->second, screen);
    }
    const bool isPlaying = screen == "Game" || screen == "Lesson" || screen == "Word Guess";
    // The weights are relative and need no fixed sum; 0 rules a move out. With the network on, no
    // text input and no beta tester, the others add up to 97.5, so during a game play is chosen
    // 110 times in 207.5, or about 53 %. A lost network is six times as likely to be switched back
    // as a working one is to be lost.
    const Move moves[] = {{&Monkey::touchControl, 70},
                          {&Monkey::touchSeveralAtOnce, 10},
                          {&Monkey::touchAnywhere, 6},
                          {&Monkey::hearFromAFriend, 1.5},
                          {&Monkey::play, isPlaying ? 110.0 : 0},
                          {&Monkey::type, harness.platform.window.isTextInputOn() ? 150.0 : 0.5},
                          {&Monkey::pressKey, harness.platform.window.isTextInputOn() ? 30.0 : 4},
                          {&Monkey::leaveAndReturn, 2},
                          {&Monkey::resize, 1.5},
                          {&Monkey::switchNetwork, harness.platform.device.hasNetwork ? 1.0 : 6},
                          {&Monkey::openDeveloperPanel, PlayerData::isBetaTester() ? 4.0 : 0},
                          {&Monkey::draw, 1}};
    std::vector<double> weights;
    std::ranges::transform(moves, std::back_inserter(weights), &Move::weight);
    (this->*moves[std::discrete_distribution(weights.begin(), weights.end())(visitor.random)].make)();
    linger();
    // Checked after every move, so that a complaint is found close to the move that led to it.
    visitor.checkLog();
}

void Monkey::linger() {
    if (visitor.chance(0.45)) {
        harness.step(visitor.chance(0.5) ? 0 : visitor.draw(20));
    } else {
        visitor.rest(2);
    }
}

// Draws among the controls on the screen by weight and returns the first one found within reach,
// or nothing if there is none. It also records the choice in lastTouch, before the caller has
// touched anything.
std::optional<Touchable> Monkey::chooseControl() {
    const std::string screen = Screen::name();
    const std::vector<Touchable> controls = Screen::touchables();
    std::map<std::string, int> namesakes;
    for (const Touchable& control : controls) {
        ++namesakes[control.name];
        curiosity.noteSeen(screen, control.name);
    }
    std::vector<double> weights;
    for (const Touchable& control : controls) {
        const bool isDrastic =
            std::ranges::any_of(DRASTIC, [&](const auto& end) { return control.name.ends_with(end); });
        // Controls that share a name share its appeal: three namesakes with an appeal of 6 weigh 2
        // each, so a long list of equal buttons doesn't crowd out the rest. A drastic one is cut
        // to a twentieth on top of that.
        weights.push_back(curiosity.appealOf(screen, control.name) * (isDrastic ? APPEAL_OF_DRASTIC : 1) /
                          namesakes[control.name]);
    }
    // Reach is tested only for a control that has been drawn. One out of reach gets weight 0 and
    // the draw is repeated, at most once per control, so even the last draw has a control that
    // hasn't been ruled out. With no controls the loop doesn't run.
    for (std::size_t left = controls.size(); left > 0; --left) {
        const auto index = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(visitor.random);
        curiosity.noteTouched(screen, controls[index].name);
        if (controls[index].isInReach()) {
            lastTouch.emplace(screen, controls[index].name);
            return controls[index];
        }
        weights[index] = 0;
    }
    return std::nullopt;
}

Vec2 Monkey::anywhere() {
    const IVec2 size(Canvas::screenSize());
    // The braces fix the order of the two draws, x before y; as plain function arguments they
    // could be evaluated either way.
    return Vec2(IVec2{visitor.draw(size.x), visitor.draw(size.y)});
}

void Monkey::touchControl() {
    const std::optional<Touchable> control = chooseControl();
    if (!control) {
        visitor.rest(1);
    } else if (visitor.chance(control->takesDrags ? 0.6 : 0.05)) {
        visitor.note("drag " + control->name);
        dragFrom(control->position);
    } else {
        // The control isn't looked up again between taps, so a repeat, with a chance of 15 % each
        // time, may meet a screen that the tap before has changed.
        do {
            visitor.tap(*control);
        } while (visitor.chance(0.15));
    }
}

// Each is aimed at the screen as it was before the first.
void Monkey::touchSeveralAtOnce() {
    // All three are chosen before any is tapped, and may be the same control. Each choice
    // overwrites lastTouch, so only the last one found is credited with the screen that follows.
    const std::optional<Touchable> controls[] = {chooseControl(), chooseControl(), chooseControl()};
    for (const std::optional<Touchable>& control : controls) {
        if (control) {
            visitor.tap(*control);
        }
    }
}

void Monkey::touchAnywhere() {
    const Vec2 point = anywhere();
    visitor.note(fmt::format("touch {0},{1}", point.x, point.y));
    switch (visitor.draw(3)) {
    case 0: harness.tap(point); break;
    case 1: dragFrom(point); break;
    default: harness.turnWheel(point, static_cast<float>(visitor.draw(21) - 10));
    }
}

void Monkey::dragFrom(Vec2 start) {
    const std::vector<Touchable> controls = Screen::touchables();
    // The test for an empty list comes first, so that anyOf isn't given one.
    const Vec2 end = controls.empty() || visitor.chance(0.5) ? anywhere() : visitor.anyOf(controls).position;
    harness.press(start);
    harness.moveTo(end, 1 + visitor.draw(6));
    // With the finger still down.
    if (visitor.chance(0.2)) {
        constexpr void (Monkey::* INTERRUPTIONS[])() = {&Monkey::leaveAndReturn, &Monkey::resize, &Monkey::pressKey,
                                                        &Monkey::linger};
        (this->*visitor.anyOf(INTERRUPTIONS))();
    }
    // Reached after an interruption too, so that the finger doesn't stay down into the next move.
    harness.release();
}

void Monkey::play() {
    if (Game::instance) {
        playWordBlocks();
    } else {
        visitor.attempt("guess " + visitor.anyOf(GUESSES));
    }
}

void Monkey::playWordBlocks() {
    if (visitor.chance(Game::instance->isFTUE() ? 0.6 : 0.25)) {
        // A regular turn is taken only if the rest succeeds, but the move ends here either way.
        if (visitor.rest(3)) {
            visitor.takeTurn();
        }
        return;
    }
    const auto slot = [&] {
        return fmt::format("{0}:{1}", visitor.chance(0.7) ? "rack" : "word", visitor.draw(RACK_SLOTS));
    };
    const auto cell = [&] { return BoardTactics::targetOf({visitor.draw(9), visitor.draw(6)}); };
    // The target comes as a function and is called in here, after the source has been built, so
    // the source's draws precede the target's.
    const auto drag = [&](const std::string& from, const auto& to) { visitor.attempt("drag " + from + " " + to()); };
    switch (visitor.draw(9)) {
    case 0: visitor.attempt("tap " + slot()); break;
    case 1: drag(slot(), slot); break;
    case 2: visitor.attempt("drag " + slot() + (visitor.chance(0.5) ? " trash" : " meter:wild")); break;
    case 3: drag("meter:" + visitor.anyOf(Words{"row", "column", "bomb"}), cell); break;
    case 4: drag("meter:wild", slot); break;
    case 5: drag(cell(), cell); break;
    default: visitor.swapBooks();
    }
}

void Monkey::type() {
    const std::string& text = visitor.anyOf(TEXTS);
    // The note keeps the first 20 bytes only, as one of the texts is 305 long.
    visitor.note("type " + text.substr(0, 20));
    harness.type(text);
    if (visitor.chance(0.5)) {
        harness.key(Key::RETURN);
    }
}

void Monkey::pressKey() {
    // Relies on the 26 letters following Key::A without a gap.
    const Key letter = static_cast<Key>(static_cast<int>(Key::A) + visitor.draw(LETTER_KEYS));
    const Key key = visitor.chance(0.6) ? visitor.anyOf(KEYS) : letter;
    visitor.note(fmt::format("press key {0}", static_cast<int>(key)));
    // Drawn ahead of the call, because the order in which a call's arguments are evaluated is
    // unspecified, and the two flags could otherwise swap their draws.
    const bool withControl = visitor.chance(0.2);
    harness.key(key, withControl, visitor.chance(0.2));
}

void Monkey::leaveAndReturn() {
    const double seconds = visitor.anyOf(ABSENCES_SECONDS);
    visitor.note(fmt::format("leave for {0} s", seconds));
    harness.pause();
    harness.platform.clock.advance(seconds);
    // The server's clock is moved as far as the app's, while the app is paused, or the two would
    // drift apart by up to 172,800 s a time. The cast loses nothing as long as the absences are
    // whole seconds.
    visitor.app.server().control("advanceClock", {{"seconds", static_cast<int>(seconds)}});
    harness.resume();
}

void Monkey::resize() {
    const glm::ivec3 size = visitor.anyOf(SIZES);
    visitor.note(fmt::format("resize to {0}x{1}", size.x, size.y));
    harness.resize(size.x, size.y, size.z);
}

void Monkey::switchNetwork() {
    visitor.attempt(harness.platform.device.hasNetwork ? "network off" : "network on");
}

void Monkey::openDeveloperPanel() {
    visitor.note("tap seven times");
    harness.wait(0.4);
    for (int taps = 0; taps < TouchInput::DEV_PANEL_TOUCH_COUNT; ++taps) {
        harness.tap(Vec2(1, 1));
    }
}

void Monkey::hearFromAFriend() {
    LocalServer& server = visitor.app.server();
    const std::string& me = PlayerData::playerId;
    std::vector<JSON> friends =
        server
            .control("query",
                     {{"sql", "SELECT player_id, friend_id FROM friends JOIN players ON id = friend_id ORDER BY name"}})
            .getJsonArray("rows");
    // The query returns the friendships of all players. Its order by name matters, since the
    // friend is drawn by place in the list, and unordered rows could give another friend for the
    // same seed.
    std::erase_if(friends, [&](const JSON& row) { return row.getValue("player_id", "") != me; });
    if (friends.empty()) {
        return;
    }
    const std::string& command = visitor.anyOf(FRIENDS_COMMANDS);
    visitor.note("a friend sends " + command);
    // Each command takes the arguments that it knows.
    server.control("call", {{"playerId", visitor.anyOf(friends).getValue("friend_id", "")},
                            {"command", command},
                            {"friendId", me},
                            {"toPlayerId", me},
                            {"challengePlayerId", me},
                            {"currency", "coins"},
                            {"amount", 1000},
                            {"gameType", visitor.draw(3)},
                            {"wagerTier", 1},
                            {"playerCountTier", 1},
                            {"messageId", Common::generateGuid()},
                            {"message", visitor.anyOf(TEXTS)}});
    // Comes after the call, so that a request set off by the expiry finds the friend's command
    // already sent.
    APIManager::forceExpireKeepAliveTimer();
}

void Monkey::draw() {
    visitor.note("draw");
    Harness::screenshot();
}

} // namespace brackwell
