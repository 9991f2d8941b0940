// Which server the app talks to. The options --env and --server decide; without them the settings "environment",
// "api_host" and "web_host" do.
#pragma once

#include <string>
#include <string_view>

namespace brackwell::GameEnv {

inline constexpr const char* ENV_LOCAL = "local";
inline constexpr const char* ENV_TEST1 = "test1";
inline constexpr const char* ENV_PROD = "prod";

std::string envString();
bool isProd();
bool isLocal();

std::string apiStatusUrl();
std::string apiDomain();
// Takes only a host name with an optional port, and says whether it did.
bool setApiDomain(std::string_view domain);
std::string getBaseApiUrl();

bool shouldBeAbleToReachServer();
bool shouldLogDevStuff();

} // namespace brackwell::GameEnv
