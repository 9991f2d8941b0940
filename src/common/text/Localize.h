// The table of texts in the player's language. Keys are English texts themselves, so a key without an entry is
// shown as it is.
#pragma once

#include "common/json/Value.h"

namespace brackwell::Localize {

inline constexpr std::string_view DEFAULT_LANGUAGE = "en";

// A code such as "en" or "pt_BR". init() drops the region, and falls back to English.
inline std::string language(DEFAULT_LANGUAGE);

// Loads the packaged table of `language`.
void init();
// Replaces the table by the member "data" of a JSON text.
void loadTable(std::string_view jsonText);

// Values fill placeholders such as "{0}", "{0:00}" (zero-padded) and "{0:n2}" (grouped, with that many decimals).
// Without values, braces stay as they are.
std::string text(std::string_view key, const ValueList& values = {});

} // namespace brackwell::Localize
