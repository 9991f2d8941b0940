/*
 * Feeds arbitrary text to the JSON reader, to rich text and its label, and to the word list, and
 * checks promises that hold whatever the input is. The targets for rich text and word lists keep
 * one Harness for all their inputs, and take its warnings after each so that they don't pile up.
 * The word list is static, so the words that one input loads are still there for the next.
 */
#include "common/encoding/PackedText.h"
#include "common/json/JSON.h"
#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "fuzz/FuzzTarget.h"
#include "game/letters/WordList.h"
#include "harness/Harness.h"

#include <algorithm>

namespace brackwell {
namespace {

class JsonTarget : public FuzzTarget {
    std::vector<std::string> seeds() override {
        return {R"({"a":{"b":[1,-2.5e3,"x\u00e9\n",null,true],"c":"12"},"n":9223372036854775807,"t":638000000000})",
                R"({"color":{"r":1,"g":0.5,"b":0,"a":1},"rows":[["a",null],[1]],"map":{"1":"2","3":4},"e":[{}]})"};
    }

    void run(const std::string& input) override {
        const JSON document(input, false);
        if (!document) {
            // Refusing a text is a proper outcome, so only documents that were accepted are looked
            // at further.
            return;
        }
        require(JSON(document.ToString()).isValid(), "what is written can be read");
        for (const std::string& key : document.getKeyList()) {
            // Every key is read as every type, whatever it holds, because the conversions that
            // don't fit, such as a list read as a date, are the ones worth trying. The results are
            // dropped: reading just has to survive.
            readAs(document, key, "", false, 0, int64_t{0}, 0.0f, 0.0, Decimal(), DateTime(), Color(), Vec2(0),
                   Vec3(0));
            document.getJsonArray(key);
            document.getStringArray(key);
            document.getIntArray(key);
            document.getFloatArray(key);
            document.getStringListList(key);
            document.getStringLongDict(key);
            document.getStringJSONDict(key);
            document.getIntIntDict(key);
        }
    }

    // The fold calls getValue once for each default, whose type decides what the value is read as.
    static void readAs(const JSON& document, const std::string& key, auto... defaults) {
        (document.getValue(key, defaults), ...);
    }
};

class RichTextTarget : public FuzzTarget {
    std::vector<std::string> seeds() override {
        return {
            R"(<b>Win</b> <size=75%><sprite="Coin Icon" index=0></size> <nobr>1,000 <color=#f80>now</color></nobr>)",
            "<mspace=0.6em>01:23</mspace>\n<voffset=-16>é 😀 שלום</voffset></size><size=+12>big"};
    }

    void run(const std::string& input) override {
        label->setText(input);
        // Goes from a point to a byte offset and back to a caret, so that layout and hit testing
        // also run on the input.
        label->caretRect(label->byteOffsetAt(label->textBounds().center()));

        const auto isUnstyled = [](const RichText::Span& span) {
            return span.sprite.empty() && span.style == RichText::Style();
        };
        // Escaping may add characters at the end, to close text directions that the input left
        // open. That is why the checks below ask for a prefix and then look at the rest, instead
        // of asking for equality.
        const std::string escaped = RichText::escape(input);
        require(std::ranges::all_of(RichText::parse(escaped), isUnstyled), "escaped text is never markup");
        const std::string shown = RichText::plainText(escaped);
        require(shown.starts_with(input), "escaped text shows as it stands");
        // Both closing characters take three bytes in UTF-8. An input of 5 bytes with one
        // direction left open shows as 8, which is one step, from 5. A leftover of one or two
        // bytes matches neither and fails.
        for (size_t end = input.size(); end < shown.size(); end += 3) {
            const std::string_view closing = std::string_view(shown).substr(end, 3);
            require(closing == "\u202C" || closing == "\u2069", "escaped text only closes the directions it opened");
        }
        harness.takeWarnings();
    }

    Harness harness;
    // Must stay below harness: members are initialised in order, and the label is put into a scene
    // as it is made.
    Ref<Label> label = Templates::instantiateXml(R"(<Label size="400 120"/>)", Scene::root())->getComponent<Label>();
};

// Each input is tried as the packed text itself, as the stream inside that, and as the words inside that.
class WordListTarget : public FuzzTarget {
    std::vector<std::string> seeds() override {
        // Has both kinds of line end, lower case, an empty line, an apostrophe and a word given
        // twice, so changes start close to these cases.
        const std::string words = "CAT\r\ndog\nQUILL\n\nit's\nCAT\nAA\nLOLLYGAG";
        return {words, PackedText::pack(words), PackedText::fromBase64(PackedText::pack(words)).value_or("")};
    }

    void run(const std::string& input) override {
        for (const std::string& blob : {input, PackedText::toBase64(input), PackedText::pack(input)}) {
            const int countBefore = WordList::totalWordCount();
            WordList::addWordsFromStartup(1, blob);
            // The list may be empty afterwards only if it was empty before, when there was no good
            // list to lose.
            require(WordList::totalWordCount() > 0 || countBefore == 0, "a bad list never replaces a good one");
            for (const std::string& word : WordList::table().findSpellable({"CATQIL", 2, 0, 8})) {
                require(WordList::isValidWord(word), "a word that is found can be played");
            }
        }
        harness.takeWarnings();
    }

    Harness harness;
};

} // namespace

std::unique_ptr<FuzzTarget> makeJsonTarget() {
    return std::make_unique<JsonTarget>();
}

std::unique_ptr<FuzzTarget> makeRichTextTarget() {
    return std::make_unique<RichTextTarget>();
}

std::unique_ptr<FuzzTarget> makeWordListTarget() {
    return std::make_unique<WordListTarget>();
}

} // namespace brackwell
