// The bot, for a game in another process or in a script.
#include "bot/Bot.h"

#include "bot/GameRecord.h"
#include "driver/Extensions.h"

namespace brackwell {
namespace {

// Plays first and reports afterwards: the tally is read from the bot once play() has returned, so
// the reply covers the moves of this command alone, not those of an earlier bot.
void play(Driver& driver, const Words& arguments, Dictionary& reply) {
    Bot bot(driver, Bot::styleNamed(arguments[0]));
    // Without a second argument the limit is INT_MAX, which in practice leaves the end of the game
    // as the only stop.
    bot.play(arguments.size() > 1 ? parseInteger(arguments[1]) : INT_MAX);
    const Bot::Tally& tally = bot.tally;
    reply["moves"] = Dictionary{{"swaps", tally.swaps},
                                {"words", tally.words},
                                {"trashes", tally.trashes},
                                {"wilds", tally.wilds},
                                {"benefits", tally.benefits}};
}

const DriverCommand BOT{"bot plain|careful [WORDS]", "plays the game on the screen to its end, or for that many words",
                        play};
const DriverCommand POSITION{"position", "lines: all that decides how the game on the screen will go on",
                             [](Driver&, const Words&, Dictionary& reply) { reply["lines"] = GameRecord::position(); }};

} // namespace
} // namespace brackwell
