/*
 * Plays a sequence in one of two ways: all entries are scheduled at once with their delays, or a
 * chain is formed in which the finish callback of one sound starts the next.
 */
#include "presentation/sound/SoundDataSequence.h"

#include "presentation/script/ScriptCommandManager.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

// Lives in the finish callback of the sound that it waits for, so a chain that is cut off leaves nothing behind.
struct SoundSequenceAutoTimePlayer {
    std::shared_ptr<SoundDataSequence> sequence;
    size_t currentIndex = 0;

    void playNextSound() const {
        if (currentIndex >= sequence->sounds.size()) {
            return;
        }
        const SoundSequenceEntry& entry = sequence->sounds[currentIndex];
        // The callback keeps its own copy, which also keeps the sequence alive. With three sounds
        // the index goes 0, 1, 2, and at 3 playNextSound returns.
        SoundSequenceAutoTimePlayer rest{sequence, currentIndex + 1};
        Sound::play(entry.soundData, 1, nullptr, {UNOWNED, [rest](const Sound::Handle&) { rest.playNextSound(); }});
        if (!entry.scriptCommand.empty()) {
            ScriptCommandManager::execute(entry.scriptCommand);
        }
    }
};

} // namespace

void SoundDataSequence::playSequence(float timeMultiplier) {
    if (useAutomaticTimes) {
        SoundSequenceAutoTimePlayer{std::static_pointer_cast<SoundDataSequence>(shared_from_this())}.playNextSound();
        return;
    }
    for (const SoundSequenceEntry& entry : sounds) {
        // Delays count from the start of the sequence: times 2 and 3 with a multiplier of 0.5 give
        // 1 and 1.5 seconds. An entry without a sound still runs its command.
        float delay = entry.time * timeMultiplier;
        if (entry.soundData) {
            Sound::playDelayed(entry.soundData, delay);
        }
        if (!entry.scriptCommand.empty()) {
            ScriptCommandManager::executeDelayed(entry.scriptCommand, delay);
        }
    }
}

} // namespace brackwell
