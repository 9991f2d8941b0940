// The requests that may or may not have changed what a player owns: their answer has yet to come, or went astray, so
// only the server knows whether it carried them out. Each is kept, through a kill, until the server answers that very
// text, whose "callId" finds its first answer there. A request that asks for the same again is sent as the kept text,
// so it is done once.
#pragma once

#include "common/json/JSON.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brackwell::UnsettledCalls {

inline constexpr const char* PREFERENCE = "unsettled_calls";

// Whether the command is one that changes what a player owns, and its lost answers must be settled.
bool isKeptFor(std::string_view command);

void keep(const std::string& data);
bool isKept(const std::string& data);
// Once the server has answered it, in any way.
void forget(const std::string& data);
// The kept text that asks for just what `data` asks, or else `data`. Here and below, a text whose first sending is
// still under way is passed over: its asker has been told nothing, and asking again is asking for another.
std::string inPlaceOf(std::string data);
std::vector<std::string> all();
// Whether the current player has a kept request of this command.
bool isAnyKeptFor(std::string_view command);
// The arguments of the current player's kept request of this command whose `member` is `value`, such that calling it
// with them sends that text.
std::optional<Dictionary> keptArgs(std::string_view command, std::string_view member, std::string_view value);

// Keeps a request whose answer gave a game until that game is on the device, its snapshot or its result stored: a kill
// while the game is being set up leaves the request to be sent again, and its answer then starts the game.
void keepUntilStored(const std::string& request, std::string gameId);
// The game's snapshot or result has been stored, and the request that gave it is settled.
void gameStored(const std::string& gameId);

// Hears the answers to the kept texts of a command that are sent again here, when whoever first sent them has gone.
// The current player's answers only; the balances of one that hands over no game are taken before.
void hearLateAnswers(std::string command, std::function<void(const JSON& reply)> handler);
// The same, for a handler that needs to know which text was answered.
void hearLateAnswers(std::string command, std::function<void(const std::string& request, const JSON& reply)> handler);

// Sends every kept text again, ahead of whatever is sent after this; an answer that still goes astray keeps it. A spent
// word hint is left for the player's next request for one, which it answers.
void sendAll();
// Sends the current player's kept texts again while the app is idle, so that a player who waits sees what the server
// did: its balances, or the game that it opened.
void sendWhileIdle();

} // namespace brackwell::UnsettledCalls
