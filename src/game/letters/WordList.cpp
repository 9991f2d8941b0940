#include "game/letters/WordList.h"

#include "common/encoding/PackedText.h"
#include "common/random/Randomizer.h"
#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Game.h"
#include "game/letters/Letter.h"
#include "game/letters/Rack.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

#include <chrono>
#include <future>
#include <utility>

namespace brackwell::WordList {

namespace {

constexpr const char* ZIP_KEY = "words_zip";
constexpr const char* VERSION_KEY = "words_version";
constexpr const char* DEFAULT_WORDS = "words/DefaultWords.txt";
constexpr int MIN_TILES = 2;

WordTable words;

// What a load at start-up found, away from the main thread: sorting the whole list takes longer than a frame.
struct Loaded {
    WordTable table;
    bool isCached = false;
};
std::future<Loaded> loading;

void useDefaultWords(WordTable table) {
    words = std::move(table);
    if (words.size() == 0) {
        Log::error("WordList.init(): {0} is missing or empty.", DEFAULT_WORDS);
        return;
    }
    Log::info("Using DefaultWords because no cached words were found.");
}

// Takes in the list that was loading, if it hasn't been yet: the first use of a word waits for it.
void finishLoading() {
    if (!loading.valid()) {
        return;
    }
    Loaded loaded = loading.get();
    if (!loaded.isCached) {
        useDefaultWords(std::move(loaded.table));
        return;
    }
    Preferences& preferences = Platform::preferences();
    if (loaded.table.size() > 0) {
        words = std::move(loaded.table);
        Log::info("Added {0} words from cached data. Version {1}", words.size(), preferences.getInt(VERSION_KEY));
        return;
    }
    // With nothing stored, the next start-up asks the server for a fresh list.
    Log::warning("WordList.init(): The cached words can't be read.");
    preferences.deleteKey(ZIP_KEY);
    preferences.deleteKey(VERSION_KEY);
    preferences.save();
    WordTable packaged;
    packaged.add(Resources::read(DEFAULT_WORDS).value_or(""));
    useDefaultWords(std::move(packaged));
}

// Leaves the list alone when the text is damaged, or has no word in it.
bool replaceWords(const std::string& zip) {
    WordTable replacement;
    replacement.add(PackedText::unpack(zip).value_or(""));
    if (replacement.size() == 0) {
        return false;
    }
    words = std::move(replacement);
    return true;
}

void scoreOnRack(std::vector<PossibleWord>& found, const Rack& rack) {
    std::vector<PossibleWordLetter> letters;
    for (PossibleWord& possible : found) {
        letters.clear();
        for (const char character : possible.word) {
            letters.emplace_back(character);
        }
        possible.firstRackSlot = rack.findBestFirstSlotForWord(letters, possible.points);
    }
}

} // namespace

void init() {
    // A load that is still under way is waited for here, so that its answer can't overwrite this one.
    loading = {};
    std::string zip = Platform::preferences().getString(ZIP_KEY);
    std::string packaged = zip.empty() ? Resources::read(DEFAULT_WORDS).value_or("") : "";
    // The task keeps what it was given until its answer is taken, which may be long after the table is made: the text
    // goes as soon as it has been read.
    loading = std::async(std::launch::async, [zip = std::move(zip), packaged = std::move(packaged)]() mutable {
        Loaded loaded{.isCached = !zip.empty()};
        if (loaded.isCached) {
            loaded.table.add(PackedText::unpack(std::exchange(zip, {})).value_or(""));
        } else {
            loaded.table.add(std::exchange(packaged, {}));
        }
        return loaded;
    });
}

void addWordsFromStartup(int version, const std::string& zip) {
    finishLoading();
    if (!replaceWords(zip)) {
        Log::warning("WordList.addWordsFromStartup(): Version {0} can't be read. Keeping the old words.", version);
        return;
    }
    Log::info("Added {0} words from startup data. Version {1}", words.size(), version);
    Preferences& preferences = Platform::preferences();
    preferences.setInt(VERSION_KEY, version);
    preferences.setString(ZIP_KEY, zip);
    preferences.save();
}

void addWordsFromText(std::string_view wordsString) {
    finishLoading();
    words.add(wordsString);
}

int storedVersion() {
    const Preferences& preferences = Platform::preferences();
    if (!preferences.hasKey(ZIP_KEY)) {
        return 0;
    }
    // A stored list that turns out damaged is forgotten once read, and the server must then be asked for all of it.
    finishLoading();
    return preferences.getString(ZIP_KEY).empty() ? 0 : preferences.getInt(VERSION_KEY);
}

bool isStoredVersionKnown() {
    return !Platform::preferences().hasKey(ZIP_KEY) || !loading.valid() ||
           loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const WordTable& table() {
    finishLoading();
    return words;
}

int totalWordCount() {
    return table().size();
}

bool isValidWord(std::string_view word) {
    return table().contains(Common::toUpper(word));
}

std::vector<PossibleWord> getPossibleWords(const std::vector<Ref<LetterTile>>& letters, int wilds, int wordLength,
                                           const Rack* wordRack) {
    if (wordLength > 0 && !table().hasWordOfLength(wordLength)) {
        Log::info("getPossibleWords(): letterCountsByWordLength does not contain entry for {0}-letter words",
                  wordLength);
        return {};
    }
    const int tileCount = static_cast<int>(letters.size());
    if (tileCount < MIN_TILES) {
        return {};
    }

    WordTable::Search search{.wilds = wilds,
                             .minLength = wordLength,
                             .maxLength = wordLength > 0 ? std::min(wordLength, tileCount) : tileCount,
                             .maxResults = wordRack ? 0 : Game::MAX_POSSIBLE_WORDS_DISPLAY};
    for (const Ref<LetterTile>& tile : letters) {
        // A wild tile can be given any letter again.
        if (tile->isWild()) {
            ++search.wilds;
        } else {
            search.letters += tile->letter()->letter;
        }
    }

    std::vector<std::string> spellable = table().findSpellable(search);
    std::vector<PossibleWord> found;
    found.reserve(spellable.size());
    for (std::string& word : spellable) {
        found.push_back({std::move(word)});
    }
    if (wordRack) {
        scoreOnRack(found, *wordRack);
    }
    return found;
}

std::string getRandomWord(int length, Randomizer& rng) {
    const std::vector<std::string_view> candidates = table().wordsOfLength(length);
    if (candidates.empty()) {
        return {};
    }
    return std::string(candidates[rng.getNextValue(0, static_cast<int>(candidates.size()) - 1)]);
}

} // namespace brackwell::WordList
