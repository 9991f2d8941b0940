// The named links that the server hands out at start-up: store pages, the web site, the privacy policy.
#pragma once

#include <string>
#include <string_view>

namespace brackwell {

class JSON;

namespace Url {

inline constexpr const char* APPLE_STORE = "apple_store";
inline constexpr const char* APPLE_RATING = "apple_rating";
inline constexpr const char* GOOGLE_STORE = "google_store";
inline constexpr const char* GOOGLE_RATING = "google_rating";
inline constexpr const char* WEB_SITE = "web_site";
inline constexpr const char* FACEBOOK = "facebook";
inline constexpr const char* MOTD_IMAGE_BASE = "motd_image_base_url";
inline constexpr const char* PRIVACY_POLICY = "privacy_policy";

// From the start-up reply's "urls" object.
void init(const JSON& data);
std::string getUrl(std::string_view key, std::string_view defaultValue = {});
// An unknown key does nothing.
void open(std::string_view key);
// Opens a web, store or video link. Any other kind is refused with a warning.
void openLink(const std::string& link);

} // namespace Url
} // namespace brackwell
