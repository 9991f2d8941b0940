/*
 * Looks up texts by key and fills their placeholders. init() settles the language, reads its
 * packaged file and hands the JSON to loadTable(), which fills the one map that text() searches.
 * When values are given, text() passes its result on through fillPlaceholders(), valueText() and
 * numberText(). Before a table is loaded, text() can only give back the keys.
 */
#include "common/text/Localize.h"

#include "common/json/FixedPoint.h"
#include "common/json/JSON.h"
#include "common/json/NumberSyntax.h"
#include "common/text/Culture.h"
#include "common/text/Formatting.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <re2/re2.h>

#include <cmath>

namespace brackwell::Localize {

namespace {

std::map<std::string, std::string, std::less<>> translations;

std::optional<std::string> readTable() {
    return Resources::read(fmt::format("data/Localization Data/{0}.json", language));
}

std::string withCulturePoint(std::string number) {
    const std::size_t point = number.find('.');
    return point == std::string::npos ? number : number.replace(point, 1, Culture::decimalSeparator());
}

template <class Number>
std::string numberText(Number number, std::string_view pattern) {
    // Integers become double to suit formatNumber(), while a float stays a float and takes that
    // overload.
    const auto real = static_cast<std::conditional_t<std::is_integral_v<Number>, double, Number>>(number);
    if (pattern.starts_with('n')) {
        return Common::formatNumber(real, NumberSyntax::parseInt(pattern.substr(1)).value_or(2));
    }
    // Infinity and NaN have no digits to pad, so they take the plain form too.
    if (!pattern.starts_with('0') || !std::isfinite(real)) {
        return withCulturePoint(fmt::format("{0}", number));
    }
    // The width counts the point: "00.00" has size 5 and its point at 2, so 5 - 2 - 1 = 2
    // decimals, and 3.5 gives "03.50". The sign goes in front of the padding, so -5 with "00"
    // gives "-05".
    const std::size_t point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    return withCulturePoint(
        fmt::format("{0}{1:0>{2}}", real < 0 ? "-" : "", toFixedPoint(std::abs(real), decimals), pattern.size()));
}

std::string valueText(const Value& value, std::string_view pattern) {
    // The first type that matches decides the form. Texts and dates ignore the pattern.
    if (const auto text = value.as<std::string>()) {
        return *text;
    }
    if (const auto number = value.as<int>()) {
        return numberText(*number, pattern);
    }
    if (const auto number = value.as<std::int64_t>()) {
        return numberText(*number, pattern);
    }
    if (const auto number = value.as<float>()) {
        return numberText(*number, pattern);
    }
    if (const auto number = value.as<double>()) {
        return numberText(*number, pattern);
    }
    if (const auto date = value.as<DateTime>()) {
        return date->ToString();
    }
    return JSON::createJsonString(value);
}

// A placeholder that has no value stays in the text, where it will be noticed.
std::string fillPlaceholders(re2::StringPiece rest, const ValueList& values) {
    // (?s) lets the text before a placeholder span line breaks. For "{0:00}" the groups give index
    // 0 and pattern "00"; without a colon the pattern is empty.
    static const RE2 UP_TO_PLACEHOLDER(R"((?s)(.*?)(\{(\d{1,3})(?::([^{}]*))?\}))");
    std::string filled;
    std::string before, placeholder, pattern;
    std::size_t index = 0;
    while (RE2::Consume(&rest, UP_TO_PLACEHOLDER, &before, &placeholder, &index, &pattern)) {
        // Values go straight to the output and are not scanned again, so braces inside a value
        // stay as they are.
        filled += before + (index < values.size() ? valueText(values[index], pattern) : placeholder);
    }
    return filled.append(rest.data(), rest.size());
}

} // namespace

void init() {
    language = language.substr(0, language.find('_'));
    std::optional<std::string> table = readTable();
    if (!table) {
        Log::warning("Unsupported language: {0}, defaulting to {1}", language, DEFAULT_LANGUAGE);
        // Must come before the second readTable(), which builds its path from the language.
        language = DEFAULT_LANGUAGE;
        table = readTable();
    }
    if (!table) {
        Log::error("Failed to load localization data for {0}", language);
    }
    Log::info("Language is {0}", language);
    loadTable(table.value_or("{}"));
}

void loadTable(std::string_view jsonText) {
    // emplace() keeps an existing entry, so without this the old translations would win over the
    // new ones.
    translations.clear();
    for (const auto& [key, translation] : JSON(jsonText).getStringStringDict("data")) {
        translations.emplace(key, translation);
    }
}

std::string text(std::string_view key, const ValueList& values) {
    std::string result(key);
    if (const auto found = translations.find(key); found != translations.end()) {
        result = found->second;
    } else {
        Log::warning("Localization key missing: {0}", key);
    }
    return values.empty() ? result : fillPlaceholders(result, values);
}

} // namespace brackwell::Localize
