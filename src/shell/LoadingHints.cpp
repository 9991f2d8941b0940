/*
 * Picks a hint from fixed lists that are keyed by game type. A flag that flips with each call
 * chooses between the type's own list and the general one, and each list remembers the index that
 * it gave last. This state lasts for the whole run and is shared by all callers, so earlier calls
 * decide what the next one gets.
 */
#include "shell/LoadingHints.h"

#include "common/random/Random.h"

#include <fmt/core.h>

#include <map>

namespace brackwell::LoadingHints {
namespace {

struct HintList {
    const char* heading;
    std::vector<const char*> hints;
    // Empty until the list is first used, which tells getGameHint() to pick a random start.
    std::optional<int> lastIndex{};
};

// The general tips are under UNKNOWN.
std::map<GameType, HintList> lists{
    {GameType::WORD_COUNT,
     {"Word Count Hint",
      {"Avoid matching books with letters. Build bonuses before spelling words.",
       "Position high-point letters on the letter multipliers for maximum score.",
       "Spell the longest words possible to clear your rack, giving more time to build bonuses.",
       "Only trash letters if really necessary, since trashing 8 will result in a word loss.",
       "Don't spell your last word until you've used all but one of your trashed letter allowance.",
       "When on your last word, focus on getting FREE books to earn another word."}}},
    {GameType::TIMED,
     {"Timed Hint",
      {"Make matches and spell words as fast as possible. Don't worry too much about bonuses.",
       "There is no penalty for trashing letters, so get rid of letters that are hard to use.",
       "Each FREE book adds 5 seconds before your game ends.",
       "Position high-point letters on the letter multipliers for maximum score.",
       "Don't forget to use your wilds before the game ends."}}},
    {GameType::PROGRESSIVE_RACE,
     {"Progressive Race Hint",
      {"Make matches to spell words and earn wilds as fast as possible.",
       "Focus on getting letters. There are no multipliers since there is no score.",
       "There is no penalty for trashing letters, so get rid of useless letters.",
       "Use wilds to finish words sooner, especially for the longer words."}}},
    {GameType::UNKNOWN,
     {"Tip",
      {"Each game played against opponents earns an entry into a weekly raffle for free coins.",
       "Leaderboard prizes are given every Sunday to the highest multiplayer scores.",
       "When playing an opponent, each 8-letter word earns an entry into a weekly raffle for free coins.",
       "Touch a non-friend player's avatar to send a friend request to that player.",
       "Watch replays of Word Count games from the game history screen.",
       "Add friends by scanning their QR code from the friends screen.",
       "If you're running low on coins, you can earn more by playing single player games.",
       "See how your weekly scores compare to your friends on the Leaderboard screen.",
       "Touch a friend's avatar to see a menu of options for that friend.",
       "See your all-time best scores from the game history screen.",
       "See how your raffle entries compare to your friends on the Raffle screen."}}},
};

// Starts as false, so the first call gives a hint for the game's own type, if that has a list.
bool shouldShowGeneralHint = false;

} // namespace

std::string getGameHint(GameType gameType) {
    // A type without a list gets a general tip whichever turn it is. The UNKNOWN entry must stay
    // in the map, since at() throws without it. The list is taken by reference so that its new
    // lastIndex is kept.
    HintList& list = lists.at(shouldShowGeneralHint || !lists.contains(gameType) ? GameType::UNKNOWN : gameType);
    // The turn belongs to the calls and not to a type: a WORD_COUNT hint followed by a call for
    // TIMED gives that second call a general tip.
    shouldShowGeneralHint = !shouldShowGeneralHint;
    const int count = static_cast<int>(list.hints.size());
    // The five TIMED hints, started at index 3, go on with 4, 0 and 1. The remainder needs a list
    // with at least one hint.
    list.lastIndex = list.lastIndex ? (*list.lastIndex + 1) % count : Common::random(0, count - 1);
    return fmt::format("{0}:\n{1}", list.heading, list.hints[static_cast<std::size_t>(*list.lastIndex)]);
}

} // namespace brackwell::LoadingHints
