/*
 * Keeps one set of locale conventions for the whole program and formats numbers and compares names
 * by it. The set is built from the device's locale on first use, and setCurrent replaces it as a
 * whole, so that separators, number format and sort order always belong together. The other
 * functions read it through current().
 */
#include "common/text/Culture.h"

#include "common/text/IcuText.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace brackwell::Culture {

namespace {

std::string findDateSeparator(const icu::Locale& locale) {
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    icu::UnicodeString pattern;
    // German's short pattern, dd.MM.yy, gives a full stop. Without a usable pattern the text stays
    // empty and the slash below is the answer.
    if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get())) {
        simple->toPattern(pattern);
    }
    const std::string text = toUtf8(pattern);
    const std::size_t found = text.find_first_of("/.-");
    return found == std::string::npos ? "/" : text.substr(found, 1);
}

struct Conventions {
    explicit Conventions(icu::Locale locale) {
        // A system with no language set reports the POSIX locale, which doesn't group digits.
        if (std::string_view(locale.getVariant()) == "POSIX" || std::string_view(locale.getLanguage()).size() < 2) {
            locale = icu::Locale::getUS();
        }
        // Taken before the keyword is added, which would otherwise become part of the name.
        name = locale.getName();
        UErrorCode status = U_ZERO_ERROR;
        // Western digits in every locale. stripTrailingZeros relies on this when it looks for '0'.
        locale.setKeywordValue("numbers", "latn", status);
        // Groups from four digits on, also in locales such as Polish that by default leave 1234
        // unbroken.
        numbers = icu::number::NumberFormatter::withLocale(locale).grouping(UNUM_GROUPING_ON_ALIGNED);
        decimalSeparator = toUtf8(
            icu::DecimalFormatSymbols(locale, status).getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        dateSeparator = findDateSeparator(locale);
        // On failure this is left null, and sortsBefore then falls back to comparing bytes.
        collator.reset(icu::Collator::createInstance(locale, status));
    }

    std::string name;
    icu::number::LocalizedNumberFormatter numbers;
    std::string decimalSeparator;
    std::string dateSeparator;
    std::unique_ptr<icu::Collator> collator;
};

Conventions& current() {
    static Conventions conventions(icu::Locale::getDefault());
    return conventions;
}

} // namespace

void setCurrent(const std::string& name) {
    // References handed out by name() and the separators stay valid, but show the new values from
    // here on.
    current() = Conventions(icu::Locale(name.c_str()));
}

const std::string& name() {
    return current().name;
}

const std::string& decimalSeparator() {
    return current().decimalSeparator;
}

const std::string& dateSeparator() {
    return current().dateSeparator;
}

bool sortsBefore(const std::string& first, const std::string& second) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Collator* collator = current().collator.get();
    return collator ? collator->compareUTF8(first, second, status) == UCOL_LESS : first < second;
}

std::string localizeNumber(std::string_view plainNumber) {
    const std::size_t point = plainNumber.find('.');
    // "-1234.50" has two characters after the point, so the last zero is kept, and German shows
    // -1.234,50.
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(plainNumber.size() - point - 1);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = current()
                                        .numbers.precision(icu::number::Precision::fixedFraction(decimals))
                                        .formatDecimal(plainNumber, status)
                                        .toString(status);
    // Text that can't be formatted comes back unchanged.
    return U_SUCCESS(status) ? toUtf8(text) : std::string(plainNumber);
}

} // namespace brackwell::Culture
