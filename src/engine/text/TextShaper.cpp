/*
 * Splits marked-up text into characters, gives each a font, finds where lines and graphemes may
 * break, and shapes runs of like characters with HarfBuzz. One vector of Characters passes through
 * the steps in a fixed order: the later font passes correct what chooseFonts set, and runs are cut
 * where font, span or direction changes, so all of this must be settled before shaping. Clusters
 * and glyphs are appended in reading order, and a cluster refers to its glyphs by index. The break
 * iterators and the HarfBuzz buffer are static and reused, so two threads must not shape at once.
 */
#include "engine/text/TextShaper.h"

#include "engine/text/Font.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <span>

namespace brackwell {
namespace {

constexpr UChar32 REPLACEMENT_CHARACTER = 0xFFFD;
constexpr UChar32 OBJECT_CHARACTER = 0xFFFC;
constexpr UChar32 EMOJI_SELECTOR = 0xFE0F;
constexpr UChar32 JOINER = 0x200D;
// A cheap test for whether directions need working out at all. Ideographs and emoji pass it too,
// but in left-to-right text they merely cost a pass that leaves them at level 0.
constexpr UChar32 FIRST_RIGHT_TO_LEFT = 0x590;

// One code point. decode fills in the first four fields; the font stays null until chooseFonts,
// and the rest keep their defaults until markBreaksAndDirections.
struct Character {
    UChar32 code = 0;
    size_t byteOffset = 0;
    size_t span = 0;
    TextCluster::Kind kind = TextCluster::Kind::TEXT;
    Font* font = nullptr;
    bool canBreakBefore = false;
    bool startsGrapheme = true;
    uint8_t bidiLevel = 0;
};

TextCluster::Kind kindOf(UChar32 code) {
    if (code == '\n') {
        return TextCluster::Kind::LINE_END;
    }
    return code == ' ' ? TextCluster::Kind::SPACE : TextCluster::Kind::TEXT;
}

// Offsets count the bytes of all the spans' texts joined together. A dropped control character
// still takes up its bytes: in a, carriage return, b, the b stays at offset 2.
std::vector<Character> decode(ShapedText& shaped) {
    std::vector<Character> characters;
    for (size_t span = 0; span < shaped.spans.size(); ++span) {
        // A sprite comes before its span's text and takes up no bytes, so it shares its offset
        // with the character that follows.
        if (!shaped.spans[span].sprite.empty()) {
            characters.push_back({OBJECT_CHARACTER, shaped.byteCount, span, TextCluster::Kind::SPRITE});
        }
        const std::string& text = shaped.spans[span].text;
        for (size_t next = 0; next < text.size();) {
            const size_t byteOffset = shaped.byteCount + next;
            UChar32 code = 0;
            U8_NEXT(text, next, text.size(), code); // NOLINT(bugprone-inc-dec-in-conditions): inside ICU's macro
            code = code < 0 ? REPLACEMENT_CHARACTER : code == '\t' ? ' ' : code;
            if (code >= ' ' || code == '\n') {
                characters.push_back({code, byteOffset, span, kindOf(code)});
            }
        }
        shaped.byteCount += text.size();
    }
    return characters;
}

// Goes from front to back, since a mark, skin tone or joined emoji copies the font already chosen
// for the character before it. Split between two fonts, such a sequence could not be shaped into
// one glyph.
void chooseFonts(std::vector<Character>& characters, const ShapedText& shaped, Typeface typeface) {
    for (size_t i = 0; i < characters.size(); ++i) {
        Character& character = characters[i];
        Font& preferred = Font::of(typeface, shaped.spans[character.span].style.isBold);
        const bool isPartOfPrevious =
            i > 0 && (character.code == JOINER || u_hasBinaryProperty(character.code, UCHAR_GRAPHEME_EXTEND) ||
                      u_hasBinaryProperty(character.code, UCHAR_EMOJI_MODIFIER) || characters[i - 1].code == JOINER);
        if (character.kind != TextCluster::Kind::TEXT) {
            character.font = &preferred;
        } else if (isPartOfPrevious) {
            character.font = characters[i - 1].font;
        } else {
            // A heart, U+2764, is text by default, but followed by U+FE0F it asks for the emoji
            // font.
            const bool wantsEmoji = u_hasBinaryProperty(character.code, UCHAR_EMOJI_PRESENTATION) ||
                                    (i + 1 < characters.size() && characters[i + 1].code == EMOJI_SELECTOR);
            character.font = &Font::covering(character.code, preferred, wantsEmoji);
        }
    }
}

bool isMark(const Character& character) {
    return character.kind == TextCluster::Kind::TEXT && u_hasBinaryProperty(character.code, UCHAR_GRAPHEME_EXTEND);
}

// A variation selector has no glyph of its own: it only picks among the letter's.
bool hasAllOf(Font& font, std::span<const Character> letter) {
    return std::ranges::all_of(letter, [&](const Character& next) {
        return u_hasBinaryProperty(next.code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || font.has(next.code);
    });
}

// Tells whether a font can show a letter with its marks, either piece by piece or composed: for e
// and U+0301, a font that has U+00E9 is enough. An ICU failure counts as no.
bool drawsWhole(Font& font, std::span<const Character> letter) {
    if (hasAllOf(font, letter)) {
        return true;
    }
    // The shaper puts a letter and its accents together where the face has the two as one.
    icu::UnicodeString decomposed;
    for (const Character& next : letter) {
        decomposed.append(next.code);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        return false;
    }
    const icu::UnicodeString composed = composer->normalize(decomposed, status);
    for (int32_t i = 0; U_SUCCESS(status) && i < composed.length(); i = composed.moveIndex32(i, 1)) {
        if (!font.has(composed.char32At(i))) {
            return false;
        }
    }
    return U_SUCCESS(status);
}

// An accent goes with its letter's face, but where that face lacks it and has no letter with that accent on it, the
// accent would be drawn as nothing: the letter and its accents are then all drawn from a face that has them.
void keepAccentsDrawn(std::vector<Character>& characters) {
    for (auto first = characters.begin(); first != characters.end();) {
        const auto end = std::find_if_not(std::next(first), characters.end(), isMark);
        const std::span<Character> letter(first, end);
        first = end;
        if (letter.size() == 1 || letter.front().kind != TextCluster::Kind::TEXT ||
            drawsWhole(*letter.front().font, letter)) {
            continue;
        }
        // Takes the first font found for one of the marks that also has the rest of the letter. If
        // there is none, the fonts stay as they were.
        for (const Character& mark : letter.subspan(1)) {
            Font& candidate = Font::covering(mark.code, *letter.front().font, false);
            if (hasAllOf(candidate, letter)) {
                std::ranges::for_each(letter, [&](Character& next) { next.font = &candidate; });
                break;
            }
        }
    }
}

bool isInWord(UScriptCode script, const Character& character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode own = uscript_getScript(character.code, &status);
    return character.kind == TextCluster::Kind::TEXT && (own == script || own == USCRIPT_INHERITED);
}

// In a script whose letters join or stack, a word drawn from two fonts comes apart where they meet: an Urdu name whose
// last letter our fallback lacks, for one. Such a word is drawn from one font of those it was given, if one has it all.
void keepWordsInOneFont(std::vector<Character>& characters) {
    for (auto first = characters.begin(); first != characters.end();) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(first->code, &status);
        const auto end = std::find_if(std::next(first), characters.end(), [&](const Character& next) {
            return next.span != first->span || !isInWord(script, next);
        });
        const std::span<Character> word(first, end);
        first = end;
        // Letters of cased scripts, such as Latin, Greek and Cyrillic, may mix fonts within a
        // word. Common characters, such as digits and most punctuation, belong to no single script
        // and are left alone too.
        if (word.front().kind != TextCluster::Kind::TEXT || uscript_isCased(script) || script == USCRIPT_COMMON ||
            std::ranges::all_of(word, [&](const Character& next) { return next.font == word.front().font; })) {
            continue;
        }
        for (const Character& candidate : word) {
            if (std::ranges::all_of(word, [&](const Character& next) { return candidate.font->has(next.code); })) {
                Font* font = candidate.font;
                std::ranges::for_each(word, [font](Character& next) { next.font = font; });
                break;
            }
        }
    }
}

icu::BreakIterator* lineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    return breaker.get();
}

// Finds where one character as a reader sees it ends and the next begins: an emoji with its skin tone, a letter with
// its marks.
icu::BreakIterator* graphemeBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    static const std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    return breaker.get();
}

// Positions here are UTF-16 units, as ICU counts them, not characters or bytes: an emoji beyond
// U+FFFF moves on by 2. `text` must outlive the loop, since ICU refers to it without copying.
void markBreaksAndDirections(std::vector<Character>& characters, const ShapedText& shaped) {
    icu::UnicodeString text;
    bool mayRunRightToLeft = false;
    for (const Character& character : characters) {
        text.append(character.code);
        mayRunRightToLeft |= character.code >= FIRST_RIGHT_TO_LEFT;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer directions(mayRunRightToLeft ? ubidi_open() : nullptr);
    if (directions.isValid()) {
        // The paragraph runs left to right even if it opens with Arabic: Latin letters get level
        // 0, Arabic ones 1, and digits within Arabic 2.
        ubidi_setPara(directions.getAlias(), text.getBuffer(), text.length(), UBIDI_LTR, nullptr, &status);
    }
    icu::BreakIterator* breaker = lineBreaker();
    icu::BreakIterator* graphemes = graphemeBreaker();
    // Without the iterators the defaults hold: no line may break, every character starts a
    // grapheme and all text runs left to right.
    if (!breaker || !graphemes) {
        return;
    }
    breaker->setText(text);
    graphemes->setText(text);

    int32_t position = 0;
    bool wasUnbreakable = false;
    for (Character& character : characters) {
        const bool isUnbreakable = shaped.spans[character.span].style.isUnbreakable;
        // Only a break between two unbreakable characters is ruled out, so a line may still end
        // before or after the stretch. Neighbouring unbreakable spans count as one stretch.
        character.canBreakBefore = !(isUnbreakable && wasUnbreakable) && breaker->isBoundary(position);
        character.startsGrapheme = graphemes->isBoundary(position);
        character.bidiLevel = directions.isValid() ? ubidi_getLevelAt(directions.getAlias(), position) : 0;
        wasUnbreakable = isUnbreakable;
        position += U16_LENGTH(character.code);
    }
}

// Must be called before the cluster's glyphs are added, as the present glyph count becomes its
// first index. Its own glyph count and advance start at 0 and are summed up by shapeRun.
TextCluster clusterAt(const Character& character, const ShapedText& shaped) {
    return {.kind = character.kind,
            .byteOffset = character.byteOffset,
            .span = character.span,
            .font = character.font,
            .firstGlyph = shaped.glyphs.size(),
            .canBreakBefore = character.canBreakBefore,
            .startsGrapheme = character.startsGrapheme,
            .bidiLevel = character.bidiLevel};
}

void shapeRun(std::span<const Character> run, ShapedText& shaped) {
    static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(),
                                                                                  hb_buffer_destroy);
    // Without ligatures a caret can stand between any two letters.
    static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = owner.get();
    hb_buffer_reset(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (size_t i = 0; i < run.size(); ++i) {
        // The index serves as HarfBuzz's cluster value, which leads each resulting glyph back to
        // its character.
        hb_buffer_add(buffer, run[i].code, i);
    }
    const bool isRightToLeft = run.front().bidiLevel % 2 == 1;
    hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(run.front().font->shaper(), buffer, &NO_LIGATURES, 1);
    // HarfBuzz returns right-to-left glyphs from left to right as seen, so the last character
    // comes first. Reversing by cluster restores reading order and keeps the glyphs within a
    // cluster in their order.
    if (isRightToLeft) {
        hb_buffer_reverse_clusters(buffer);
    }

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    constexpr float EM = Font::UNITS_PER_EM;
    for (unsigned i = 0; i < count; ++i) {
        // Characters that HarfBuzz merges, such as a letter and its accent, share one value and
        // become one cluster, with the first one's offset and flags.
        if (i == 0 || infos[i].cluster != infos[i - 1].cluster) {
            shaped.clusters.push_back(clusterAt(run[infos[i].cluster], shaped));
        }
        TextCluster& cluster = shaped.clusters.back();
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / EM;
        // Relative to the cluster's start: after a glyph that advances 0.5, one with an offset of
        // -0.1 sits at 0.4.
        shaped.glyphs.push_back({infos[i].codepoint, offset + Vec2(cluster.advance, 0)});
        ++cluster.glyphCount;
        cluster.advance += static_cast<float>(positions[i].x_advance) / EM;
    }
}

bool hasGlyphs(const Character& character) {
    return character.kind == TextCluster::Kind::TEXT || character.kind == TextCluster::Kind::SPACE;
}

} // namespace

ShapedText shapeText(std::string_view markup, Typeface typeface) {
    ShapedText shaped{.spans = RichText::parse(markup)};
    std::vector<Character> characters = decode(shaped);
    chooseFonts(characters, shaped, typeface);
    keepAccentsDrawn(characters);
    keepWordsInOneFont(characters);
    markBreaksAndDirections(characters, shaped);

    for (auto first = characters.begin(); first != characters.end();) {
        if (!hasGlyphs(*first)) {
            // Line ends and sprites become clusters with no glyphs and no advance.
            shaped.clusters.push_back(clusterAt(*first++, shaped));
            continue;
        }
        // The first character always matches itself, so the run is never empty, which shapeRun
        // relies on when it reads the font and direction from its front.
        const auto end = std::find_if(first, characters.end(), [&](const Character& next) {
            return !hasGlyphs(next) || next.span != first->span || next.font != first->font ||
                   next.bidiLevel != first->bidiLevel;
        });
        shapeRun({first, end}, shaped);
        first = end;
    }
    return shaped;
}

} // namespace brackwell
