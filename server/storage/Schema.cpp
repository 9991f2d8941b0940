/*
 * Holds the SQL that the Database constructor runs, in one transaction, each time it opens a file.
 * Tables, indexes and views are made only if absent, so a changed definition here does not alter
 * one that a database already has. The REFERENCES clauses take effect because that constructor
 * switches foreign keys on; a player or week must therefore exist before the rows that point to
 * it. Rules that hold across the server, such as no balance below zero or one game per player in a
 * match, are kept as constraints, so breaking one makes the statement throw.
 */
#include "storage/Schema.h"

namespace brackwell::server {

// In weekly_ranks, scores of 90, 90 and 70 rank 1, 1 and 3. The view writes the race's type as 2,
// which must agree with GameType::PROGRESSIVE_RACE, for which Weekly::recordScore keeps the
// minimum. In profiles, the inner "id" means the player's only because badges has no column of
// that name. SQLite treats NULLs as distinct, so UNIQUE (match_id, player_id) still allows many
// games without a match. The partial indexes hold just open matches and unfinished games. Columns
// without REFERENCES, such as sender_id and invited_id, may hold text that matches no player.
const char* const SCHEMA = R"sql(
-- A deleted player's row stays, without a name, so that the opponents' histories still add up.
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '',
    avatar_index INTEGER NOT NULL DEFAULT 0,
    xp INTEGER NOT NULL DEFAULT 0,
    ftue_number INTEGER NOT NULL DEFAULT 1,
    is_color_blind INTEGER NOT NULL DEFAULT 0,
    is_deleted INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS balances (
    player_id TEXT NOT NULL REFERENCES players,
    stat TEXT NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player_id, stat));

-- A badge shows once it has been collected from the inbox.
CREATE TABLE IF NOT EXISTS badges (
    player_id TEXT NOT NULL REFERENCES players,
    badge INTEGER NOT NULL,
    is_collected INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, badge));

-- Badges that wait for whoever becomes the next new player.
CREATE TABLE IF NOT EXISTS promised_badges (badge INTEGER PRIMARY KEY);

CREATE TABLE IF NOT EXISTS avatars (
    player_id TEXT NOT NULL REFERENCES players,
    avatar INTEGER NOT NULL,
    PRIMARY KEY (player_id, avatar));

-- What any player may know of another, under the names that the client reads.
CREATE VIEW IF NOT EXISTS profiles AS
    SELECT id AS player_id, iif(name = '', 'Anonymous', name) AS name, avatar_index, xp,
           coalesce((SELECT group_concat(badge) FROM badges WHERE player_id = id AND is_collected), '') AS badges
    FROM players;

CREATE TABLE IF NOT EXISTS logins (
    player_id TEXT PRIMARY KEY REFERENCES players,
    login_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS identities (
    provider TEXT NOT NULL,
    identity TEXT NOT NULL,
    player_id TEXT NOT NULL REFERENCES players,
    PRIMARY KEY (provider, identity),
    UNIQUE (provider, player_id));

-- Each friendship has a row in both directions.
CREATE TABLE IF NOT EXISTS friends (
    player_id TEXT NOT NULL REFERENCES players,
    friend_id TEXT NOT NULL REFERENCES players,
    PRIMARY KEY (player_id, friend_id));

-- A player's circle is the player and their friends.
CREATE VIEW IF NOT EXISTS circles AS
    SELECT id, id AS member_id FROM players UNION ALL SELECT player_id, friend_id FROM friends;

CREATE TABLE IF NOT EXISTS messages (
    id TEXT PRIMARY KEY,
    from_player_id TEXT NOT NULL REFERENCES players,
    to_player_id TEXT NOT NULL REFERENCES players,
    message TEXT NOT NULL,
    microseconds INTEGER NOT NULL UNIQUE);

-- An event stays until its player answers it. `currency` and `amount` are what it gives or asks for.
CREATE TABLE IF NOT EXISTS events (
    id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players,
    type TEXT NOT NULL,
    sender_id TEXT NOT NULL,
    match_id TEXT NOT NULL,
    currency TEXT NOT NULL,
    amount INTEGER NOT NULL,
    data TEXT NOT NULL,
    created_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS events_by_player ON events (player_id);

-- A match is open while it waits for players. A challenge names the one player who may join.
CREATE TABLE IF NOT EXISTS matches (
    id TEXT PRIMARY KEY,
    game_type INTEGER NOT NULL,
    random_hash TEXT NOT NULL,
    wager INTEGER NOT NULL,
    player_count INTEGER NOT NULL,
    invited_id TEXT NOT NULL,
    is_open INTEGER NOT NULL DEFAULT 1,
    created_at INTEGER NOT NULL,
    finished_at INTEGER);
CREATE INDEX IF NOT EXISTS open_matches ON matches (created_at) WHERE is_open;

-- One player's game, alone or in a match. The score of a race is its time in hundredths of a second.
CREATE TABLE IF NOT EXISTS games (
    id INTEGER PRIMARY KEY,
    match_id TEXT REFERENCES matches,
    player_id TEXT NOT NULL REFERENCES players,
    game_type INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    finished_at INTEGER,
    timed_out INTEGER NOT NULL DEFAULT 0,
    score INTEGER NOT NULL DEFAULT 0,
    word_count INTEGER NOT NULL DEFAULT 0,
    high_word_score INTEGER NOT NULL DEFAULT 0,
    words_json TEXT NOT NULL DEFAULT '',
    replay_zip TEXT NOT NULL DEFAULT '',
    place INTEGER NOT NULL DEFAULT 0,
    coins_won INTEGER NOT NULL DEFAULT 0,
    UNIQUE (match_id, player_id));
CREATE INDEX IF NOT EXISTS games_by_player ON games (player_id, game_type);
CREATE INDEX IF NOT EXISTS running_games ON games (started_at) WHERE finished_at IS NULL;

-- `client_date` is empty for a wagered game. `tries` is 0 for a loss.
CREATE TABLE IF NOT EXISTS word_guess_games (
    id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players,
    client_date TEXT NOT NULL,
    spends_date INTEGER NOT NULL,
    answer TEXT NOT NULL,
    wager INTEGER NOT NULL,
    finished_at INTEGER,
    tries INTEGER NOT NULL DEFAULT 0,
    prize INTEGER NOT NULL DEFAULT 0,
    game_data TEXT NOT NULL DEFAULT '');

CREATE TABLE IF NOT EXISTS weeks (week INTEGER PRIMARY KEY, is_closed INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS weekly_scores (
    week INTEGER NOT NULL REFERENCES weeks,
    player_id TEXT NOT NULL REFERENCES players,
    game_type INTEGER NOT NULL,
    high_score INTEGER NOT NULL,
    total_score INTEGER NOT NULL,
    PRIMARY KEY (week, player_id, game_type));

-- A race (game type 2) has one board, on which the lowest time leads.
CREATE VIEW IF NOT EXISTS weekly_ranks AS
    SELECT week, player_id, game_type, 'high score' AS leaderboard_type, high_score AS score,
           rank() OVER (PARTITION BY week, game_type ORDER BY iif(game_type = 2, high_score, -high_score)) AS rank
    FROM weekly_scores
    UNION ALL
    SELECT week, player_id, game_type, 'total score', total_score,
           rank() OVER (PARTITION BY week, game_type ORDER BY total_score DESC)
    FROM weekly_scores WHERE game_type != 2;

-- `total_entries`, the size of the draw, is set for its winner only.
CREATE TABLE IF NOT EXISTS raffle_entries (
    week INTEGER NOT NULL REFERENCES weeks,
    player_id TEXT NOT NULL REFERENCES players,
    type INTEGER NOT NULL,
    entries INTEGER NOT NULL,
    total_entries INTEGER,
    PRIMARY KEY (week, player_id, type));

CREATE TABLE IF NOT EXISTS purchases (
    receipt TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players,
    product_id TEXT NOT NULL,
    coins INTEGER NOT NULL);

-- The first answer to each command that changed something, under its retry id or else its call id.
CREATE TABLE IF NOT EXISTS answers (
    player_id TEXT NOT NULL,
    command TEXT NOT NULL,
    request_id TEXT NOT NULL,
    response TEXT NOT NULL,
    PRIMARY KEY (player_id, command, request_id));
)sql";

} // namespace brackwell::server
