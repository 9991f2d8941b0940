// The weekly raffles, by what earns a ticket. The numbers are the server's.
#pragma once

namespace brackwell {

enum class RaffleType { UNKNOWN = -1, EIGHT_LETTER_WORDS, MULTIPLAYER_GAMES_FINISHED };

} // namespace brackwell
