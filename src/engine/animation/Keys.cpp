/*
 * Splits a list of keys such as "0: 10; 0.5: 20 linear" into times, eases and value texts, which
 * stay unparsed.
 */
#include "engine/animation/Keys.h"

namespace brackwell {
namespace {

bool namesEase(std::string_view word) {
    return word.starts_with("in-") || word.starts_with("out-") || word == "linear" || word == "step";
}

} // namespace

std::vector<KeyText> splitKeys(std::string_view text) {
    std::vector<KeyText> keys;
    for (const std::string_view written : splitFieldText(text, ";")) {
        const auto halves = splitFieldText(written, ":");
        // Without a colon, the key is a value at time 0; with one, there must be exactly two
        // halves.
        if (halves.size() != (written.find(':') == std::string_view::npos ? 1 : 2)) {
            throwBadValue(written, "a time, a colon and a value");
        }
        KeyText key;
        key.time = halves.size() == 2 ? FieldCodec<float>::parse(halves.front(), {}) : 0;
        key.value = halves.back();
        // A lone word is taken as the value, even if it reads like an ease.
        if (const auto words = splitFieldText(key.value); words.size() > 1 && namesEase(words.back())) {
            key.ease = FieldCodec<Ease>::parse(words.back(), {});
            const std::string_view lastValueWord = words[words.size() - 2];
            // Ends the view at the last value word. It points into the caller's text, which must
            // outlive the keys.
            key.value = {key.value.begin(), lastValueWord.end()};
        }
        // Equal times pass; only an earlier one is refused.
        if (!keys.empty() && key.time < keys.back().time) {
            throwBadValue(written, "later than the key before it");
        }
        keys.push_back(key);
    }
    return keys;
}

} // namespace brackwell
