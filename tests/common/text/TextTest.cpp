/*
 * Text helpers, version numbers and translations are checked mainly with tables of input and
 * expected output. The first group uses characters of several bytes, so that code counting bytes
 * would cut or misplace them. Version and translation tests also read the captured log, because
 * bad input there gives a usable fallback plus a message, not an exception. Culture, language and
 * the translation table are shared state, which is why tests set what they depend on first.
 */
#include "common/text/Text.h"
#include "common/LogCapture.h"
#include "common/text/Culture.h"
#include "common/text/Localize.h"
#include "common/text/VersionNumber.h"
#include "common/text/Words.h"
#include "platform/Window.h"

#include <gmock/gmock.h>

namespace brackwell {
namespace {

using namespace testing;
using namespace Common;

TEST(Text, WorksOnCharactersRatherThanBytes) {
    Culture::setCurrent("en_US");
    // Positions count characters, though the emoji takes four bytes and é two. A replacement of
    // more than one character leaves the text unchanged. Trimming drops invisible marks at the
    // ends, but not the variation selector or flag tags, which belong to the emoji before them.
    // For file names each forbidden character has its own substitute, so the length is kept.
    const std::pair<std::string, const char*> cases[] = {
        {titleCase("mary élise SMITH"), "Mary Élise Smith"},
        {capitalizeString("éCOLE x"), "ÉCOLE x"},
        {capitalizeString(""), ""},
        {stringRight("a😀é", 2), "😀é"},
        {stringRight("hello", 9), "hello"},
        {replaceCharacter("😀éb", 1, "ü"), "😀üb"},
        {replaceCharacter("abc", 1, "xy"), "abc"},
        {trim("\u00a0 a b\n"), "a b"},
        {trim("\u200B\uFEFFa\u200D\u2060"), "a"},
        {trim("\u2764\uFE0F"), "\u2764\uFE0F"},
        {trim("\U0001F3F4\U000E0067\U000E007F"), "\U0001F3F4\U000E0067\U000E007F"},
        {spaceOutWords("F12"), "F 1 2"},
        {getKeyDisplayString(Key::LEFT), "Left Arrow"},
        {getKeyDisplayString(Key::W), "W"},
        {filenameSafe(R"(a<>:"/\|?*.b)"), "a__,'--___.b"},
        {directorySafe("../x"), "-x"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // Four colons are two separators with an empty piece between them, and the closing pair leaves
    // another empty piece at the end.
    EXPECT_THAT(split("a::::b::", "::"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("a::::b::", "::", SplitOption::REMOVE_EMPTY_ENTRIES), ElementsAre("a", "b"));
}

TEST(Text, MakesEnglishPlurals) {
    // A y becomes "ies" after a consonant, while after a vowel it just takes s. "match" needs "es"
    // but "month" does not, so the final h alone can't decide. The ending stays in lower case even
    // for capitals.
    const std::pair<const char*, const char*> cases[] = {{"city", "cities"}, {"DAY", "DAYs"},      {"BOX", "BOXes"},
                                                         {"bus", "buses"},   {"match", "matches"}, {"month", "months"}};
    for (const auto& [word, plural] : cases) {
        EXPECT_EQ(Words::plural(word, 0), plural);
        EXPECT_EQ(Words::plural(word, 1), word);
    }
}

TEST(Text, ChecksEmailSyntax) {
    for (const char* email : {"a@b.co", "First.Last+x@Mail.Example.org", "ü@bücher.de", "a@ab--cd.com"}) {
        EXPECT_TRUE(isValidEmail(email)) << email;
    }
    // The address with a trailing newline is the subtle one: in many regex dialects $ also matches
    // just before a final newline and would let it through.
    for (const char* email :
         {"", " ", "a b@c.de", "a@b .de", "a@b.de\n", "a@@b.de", "a@b", "a@b.", "@b.de", "a@b..de"}) {
        EXPECT_FALSE(isValidEmail(email)) << email;
    }
    // A very long domain part must also end in a plain false; a matcher that recurses once per
    // character could run out of stack here.
    EXPECT_FALSE(isValidEmail("a@" + std::string(100'000, 'x') + ".de"));
}

TEST(VersionNumber, KeepsWhatItCouldRead) {
    LogCapture log;
    // Reading stops at the first unreadable part and keeps what came before: "1.2.x" stays 1.2
    // with build 0. In "a.b.3" the 3 is not used, as the part before it failed. A fourth part is
    // ignored without a message.
    const std::tuple<const char*, float, int, std::size_t> cases[] = {
        {"2", 2, 0, 0}, {"1.2.3.4", 1.2F, 3, 0}, {"", 0, 0, 0}, {"1.2.x", 1.2F, 0, 1}, {"a.b.3", 0, 0, 1}};
    for (const auto& [text, version, build, errors] : cases) {
        // FieldsAre matches by position, so the order of the members in VersionNumber matters
        // here: version, build, text.
        EXPECT_THAT(VersionNumber(text), FieldsAre(version, build, *text ? text : "0.0.0"));
        EXPECT_EQ(log.take().size(), errors) << text;
    }
    EXPECT_GT(VersionNumber::getOSVersion().version, 0);
}

TEST(VersionNumber, ComparesMajorAndMinorAsOneDecimal) {
    // Major and minor form one decimal number, so 1.10 equals 1.1 and lies below 1.9. The build is
    // compared as a whole number, so 10 beats 5.
    EXPECT_EQ(VersionNumber("1.10.0"), VersionNumber("1.1.0"));
    EXPECT_LT(VersionNumber("1.10.9"), VersionNumber("1.9.0"));
    EXPECT_GT(VersionNumber("1.2.10"), VersionNumber("1.2.5"));
    EXPECT_GE(VersionNumber(""), VersionNumber());

    const OptionalVersion absent;
    const VersionNumber present("1");
    // If one side is absent, every comparison is false, so !(a < b) must not be read as a >= b.
    // Two absent versions do satisfy <= and >=.
    EXPECT_FALSE(absent < present || absent > present || absent <= present || absent >= present || absent == present);
    EXPECT_TRUE(absent <= OptionalVersion() && absent >= OptionalVersion());
}

TEST(Localize, FillsTranslationsAndFallsBackToTheKey) {
    Culture::setCurrent("en_US");
    LogCapture log;
    // The missing key serves as the text and is still filled in: 5 is padded to 05, 1200 is
    // grouped, and {3} stays because there is no fourth argument.
    EXPECT_EQ(Localize::text("{1:00}:{0:n0} {2} {3}", {1200, 5, 0.5}), "05:1,200 0.5 {3}");
    EXPECT_THAT(log.take(), ElementsAre("Localization key missing: {1:00}:{0:n0} {2} {3}"));

    Localize::loadTable(R"({"data":{"Hi. {0}":"Hallo {0}"}})");
    // An inserted value is not searched for placeholders again, so a name that contains {0}
    // appears as typed.
    EXPECT_EQ(Localize::text("Hi. {0}", {"{0}Ann"}), "Hallo {0}Ann");
    EXPECT_EQ(Localize::text("Hi. {0}"), "Hallo {0}");

    // The region is cut off before the lookup, so the message names pt and not pt_BR.
    Localize::language = "pt_BR";
    Localize::init();
    EXPECT_EQ(Localize::text("OK"), "OK");
    EXPECT_THAT(log.take(), ElementsAre("Unsupported language: pt, defaulting to en", "Language is en"));
}

} // namespace
} // namespace brackwell
