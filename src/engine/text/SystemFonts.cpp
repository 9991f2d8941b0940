#include "engine/text/SystemFonts.h"

#include "engine/core/Log.h"
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace brackwell {
namespace {

// A face with only a regular weight is thickened by this fraction of the font size where bold is wanted, and by the
// smaller one where ours is used, so that it sits beside the game's own letters without looking faint.
constexpr float BOLD_WEIGHT = 0.05F;
constexpr float BODY_WEIGHT = 0.012F;

using FacePattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

class Finder {
public:
    Font* covering(char32_t character, bool isBold) {
        const auto [found, isNew] = answers.try_emplace({character, isBold}, nullptr);
        if (isNew) {
            found->second = alreadyOpen(character, isBold);
        }
        if (isNew && !found->second) {
            found->second = ask(character, isBold);
        }
        return found->second;
    }

    size_t openedCount() const { return fonts.size(); }

private:
    // Asking fontconfig takes about a millisecond, which a long chat line in Chinese would take for every character.
    Font* alreadyOpen(char32_t character, bool isBold) {
        for (Font* font : inUse[isBold]) {
            if (font->has(character)) {
                return font;
            }
        }
        return nullptr;
    }

    // Loads fontconfig's settings and the list of fonts, which takes a moment and some memory.
    FcConfig* config() {
        if (!isLoaded) {
            isLoaded = true;
            loaded.reset(FcInitLoadConfigAndFonts());
            if (!loaded) {
                Log::warning("The machine's fonts could not be listed.");
            }
        }
        return loaded.get();
    }

    Font* ask(char32_t character, bool isBold) {
        FcConfig* fontConfig = config();
        if (!fontConfig) {
            return nullptr;
        }
        const FacePattern wanted(FcPatternCreate(), FcPatternDestroy);
        const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> characters(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(characters.get(), character);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
        // Colour pictures are painted apart, and the game brings its own.
        FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
        FcConfigSubstitute(fontConfig, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result = FcResultNoMatch;
        const FacePattern match(FcFontMatch(fontConfig, wanted.get(), &result), FcPatternDestroy);
        return match && result == FcResultMatch ? open(*match, character, isBold) : nullptr;
    }

    Font* open(FcPattern& match, char32_t character, bool isBold) {
        FcCharSet* coverage = nullptr;
        FcChar8* file = nullptr;
        FcBool isColor = FcFalse;
        int index = 0;
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetCharSet(&match, FC_CHARSET, 0, &coverage) != FcResultMatch ||
            FcCharSetHasChar(coverage, character) == FcFalse ||
            FcPatternGetString(&match, FC_FILE, 0, &file) != FcResultMatch ||
            (FcPatternGetBool(&match, FC_COLOR, 0, &isColor) == FcResultMatch && isColor == FcTrue)) {
            return nullptr;
        }
        FcPatternGetInteger(&match, FC_INDEX, 0, &index);
        FcPatternGetInteger(&match, FC_WEIGHT, 0, &weight);
        // Where bold was wanted of a face without it, fontconfig's settings say so and report the weight as bold.
        FcBool needsEmboldening = FcFalse;
        FcPatternGetBool(&match, FC_EMBOLDEN, 0, &needsEmboldening);
        const bool isBoldFace = weight >= FC_WEIGHT_DEMIBOLD && needsEmboldening == FcFalse;
        const float extraWeight = isBoldFace ? 0 : isBold ? BOLD_WEIGHT : BODY_WEIGHT;

        std::unique_ptr<Font>& font = fonts[{reinterpret_cast<const char*>(file), index, extraWeight}];
        if (!font) {
            font = std::make_unique<Font>(reinterpret_cast<const char*>(file), index, isBold, extraWeight);
        }
        if (std::ranges::find(inUse[isBold], font.get()) == inUse[isBold].end()) {
            inUse[isBold].push_back(font.get());
        }
        return font.get();
    }

    bool isLoaded = false;
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> loaded{nullptr, FcConfigDestroy};
    std::map<std::tuple<char32_t, bool>, Font*> answers;
    std::map<std::tuple<std::string, int, float>, std::unique_ptr<Font>> fonts;
    // By whether bold was wanted, in the order they were found.
    std::array<std::vector<Font*>, 2> inUse;
};

Finder& finder() {
    static Finder shared;
    return shared;
}

} // namespace

Font* SystemFonts::covering(char32_t character, bool isBold) {
    return finder().covering(character, isBold);
}

size_t SystemFonts::openedCount() {
    return finder().openedCount();
}

} // namespace brackwell
