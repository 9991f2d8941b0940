// The definition of one badge that a player can earn or buy. The definitions come from data/badges.json and last for
// the whole run, so a pointer to one stays good; their prices come with each start-up reply.
#pragma once

#include "engine/core/EnumNames.h"

#include <string>
#include <vector>

namespace brackwell {

class JSON;
class Sprite;

class BadgeType {
public:
    // The numbers are those of the server's documents.
    enum class enumIndex {
        UNKNOWN = -1,
        DEV_TEAM,
        BETA_TESTER,
        EARLY_ADOPTER,
        LEADERBOARD_WINNER_WORDS,
        LEADERBOARD_WINNER_TIMED,
        LEADERBOARD_WINNER_PROGRESSIVE,
        SCORE_2K,
        SCORE_5K,
        SCORE_10K,
        PROGRESSIVE_TIME_6_MIN,
        PROGRESSIVE_TIME_4_MIN,
        PROGRESSIVE_TIME_3_MIN,
        BIG_WINNER_1,
        BIG_WINNER_2,
        BIG_WINNER_3,
        RAFFLE_WINNER_8_LETTER_WORDS,
        RAFFLE_WINNER_MULTIPLAYER_GAMES,
        WORD_GUESS_1,
        WORD_GUESS_2,
        WORD_GUESS_3,
        WORD_GUESS_4,
        WORD_GUESS_5,
        WORD_GUESS_6,
        WORD_GUESS_STREAK_10,
        WORD_GUESS_STREAK_20,
        WORD_GUESS_STREAK_30,
        WORD_GUESS_STREAK_50,
        LIBRARY_SUBJECT_MYSTERY,
        LIBRARY_SUBJECT_YOUNG_ADULT,
        LIBRARY_SUBJECT_FANTASY,
        LIBRARY_SUBJECT_COMPUTERS,
        LIBRARY_SUBJECT_ROMANCE,
        LIBRARY_SUBJECT_THRILLER,
        LIBRARY_SUBJECT_ARTS_CRAFTS,
        LIBRARY_SUBJECT_SCIENCE_FICTION,
        LIBRARY_SUBJECT_BIOGRAPHY,
        LIBRARY_SUBJECT_HISTORY,
        LIBRARY_SUBJECT_COOKING,
        LIBRARY_SUBJECT_ADVENTURE,
        LIBRARY_SUBJECT_GARDENING
    };

    // The asset's name is its sort order, a blank and its display name, in which parentheses keep words on one line.
    BadgeType(enumIndex index, std::string_view assetName, std::string description);

    static void init();
    // In badge order.
    static const std::vector<const BadgeType*>& all();
    // Null for an unknown badge.
    static const BadgeType* find(enumIndex index);
    static const BadgeType* find(int index) { return find(static_cast<enumIndex>(index)); }
    // Whether `a` goes before `b`, for std::sort.
    static bool sort(const BadgeType* a, const BadgeType* b);
    static void processProductCosts(const JSON& productCosts);

    int number() const { return static_cast<int>(index); }
    std::string badgeSpriteName() const;
    // One drawing serves both sizes.
    Sprite spriteSmall() const;
    Sprite spriteLarge() const;

    enumIndex index;
    // Both are rich text.
    std::string displayName;
    std::string description;
    float sortOrder = 0;
    // 0 when it can't be bought.
    int buyCostCoins = 0;
};

NAME_ENUM(BadgeType::enumIndex, DEV_TEAM, BETA_TESTER, EARLY_ADOPTER, LEADERBOARD_WINNER_WORDS,
          LEADERBOARD_WINNER_TIMED, LEADERBOARD_WINNER_PROGRESSIVE, SCORE_2K, SCORE_5K, SCORE_10K,
          PROGRESSIVE_TIME_6_MIN, PROGRESSIVE_TIME_4_MIN, PROGRESSIVE_TIME_3_MIN, BIG_WINNER_1, BIG_WINNER_2,
          BIG_WINNER_3, RAFFLE_WINNER_8_LETTER_WORDS, RAFFLE_WINNER_MULTIPLAYER_GAMES, WORD_GUESS_1, WORD_GUESS_2,
          WORD_GUESS_3, WORD_GUESS_4, WORD_GUESS_5, WORD_GUESS_6, WORD_GUESS_STREAK_10, WORD_GUESS_STREAK_20,
          WORD_GUESS_STREAK_30, WORD_GUESS_STREAK_50, LIBRARY_SUBJECT_MYSTERY, LIBRARY_SUBJECT_YOUNG_ADULT,
          LIBRARY_SUBJECT_FANTASY, LIBRARY_SUBJECT_COMPUTERS, LIBRARY_SUBJECT_ROMANCE, LIBRARY_SUBJECT_THRILLER,
          LIBRARY_SUBJECT_ARTS_CRAFTS, LIBRARY_SUBJECT_SCIENCE_FICTION, LIBRARY_SUBJECT_BIOGRAPHY,
          LIBRARY_SUBJECT_HISTORY, LIBRARY_SUBJECT_COOKING, LIBRARY_SUBJECT_ADVENTURE, LIBRARY_SUBJECT_GARDENING,
          UNKNOWN);

} // namespace brackwell
