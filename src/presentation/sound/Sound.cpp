/*
 * Plays sounds by name or asset through the one component that awake stores in instance and
 * onDestroy clears. A play call resolves the asset to a clip and hands it to the mixer, which
 * update drives; a sequence starts itself instead. Without an instance, requests to play, stop or
 * fade do nothing. Group volumes and the on/off switch live in the platform's preferences, from
 * which awake restores them.
 */
#include "presentation/sound/Sound.h"

#include "engine/core/Log.h"
#include "engine/templates/Describe.h"
#include "platform/Platform.h"
#include "presentation/sound/SoundDataSequence.h"
#include "presentation/sound/SoundDataSeries.h"
#include "presentation/sound/SoundMixer.h"

namespace brackwell {

DESCRIBE(Sound) {
    FIELDS(defaultVolumeSound, defaultVolumeMusic, defaultVolumeAmbience, logSounds);
    FIELD_AS("pitch", globalAudioSourceTemplate.pitch);
}

namespace {

constexpr const char* VOLUME_GROUP_PREFS_FORMAT = "VolumeGroup{0}";
constexpr const char* SOUND_ENABLED_PREF = "SoundEnabled";
constexpr const char* VOICE_CHANNEL = "voice";

// Kept outside the component, so isSoundEnabled has an answer without an instance.
bool soundEnabled = true;

std::string preferenceKey(Sound::VolumeGroup group) {
    // The group's enum name is part of the key, so renaming a group would lose its stored volume.
    return fmt::format(VOLUME_GROUP_PREFS_FORMAT, enumName(group));
}

std::shared_ptr<SoundData> findOrWarn(std::string_view name) {
    auto asset = SoundData::find(name);
    if (!asset) {
        Log::warning("Didn't find SoundData named {0}", name);
    }
    return asset;
}

} // namespace

Sound::Sound() = default;
Sound::~Sound() = default;

void Sound::awake() {
    instance = this;
    // Must exist before the loop below writes its volumeGroupValues.
    mixer = std::make_unique<SoundMixer>(*this);
    for (const auto& [group, defaultVolume] :
         {std::pair(VolumeGroup::SOUNDS, defaultVolumeSound), std::pair(VolumeGroup::MUSIC, defaultVolumeMusic),
          std::pair(VolumeGroup::AMBIENCE, defaultVolumeAmbience)}) {
        // The fallback of -1 marks a volume that was never saved and selects the default, while a
        // stored 0 stays 0.
        const float stored = Platform::preferences().getFloat(preferenceKey(group), -1);
        mixer->volumeGroupValues[group] = stored < 0 ? defaultVolume : stored;
    }
    // Sound is on when nothing is stored. The setter also applies the listener volume, writes the
    // preference back and calls onSoundToggle.
    setSoundEnabled(Platform::preferences().getInt(SOUND_ENABLED_PREF, 1) == 1);
    SoundData::initializeAll();
}

void Sound::update() {
    mixer->update();
}

void Sound::onDestroy() {
    instance = nullptr;
    SoundData::unregisterAll();
}

Sound::Handle Sound::play(std::string_view name, float volume, const AudioSourceTemplate* sourceTemplate,
                          FinishCallback finishCallback) {
    return instance ? play(findOrWarn(name), volume, sourceTemplate, std::move(finishCallback)) : nullptr;
}

Sound::Handle Sound::play(const std::shared_ptr<SoundData>& asset, float volume,
                          const AudioSourceTemplate* sourceTemplate, FinishCallback finishCallback) {
    if (!instance || !asset) {
        return nullptr;
    }
    const auto resolved = asset->getClip();
    // A sequence yields no handle, so the caller gets null, and volume, sourceTemplate and
    // finishCallback go unused.
    if (auto* sequence = dynamic_cast<SoundDataSequence*>(resolved.get())) {
        sequence->playSequence(sequenceTimeMultiplier);
        return nullptr;
    }
    const auto clip = std::dynamic_pointer_cast<SoundDataClip>(resolved);
    if (!clip) {
        Log::warning("getClip() for {0} didn't find a SoundDataClip.", asset->name);
        return nullptr;
    }
    if (!clip->clip()) {
        Log::warning("SoundData {0} didn't find an AudioClip to play.", clip->name);
        return nullptr;
    }
    return instance->mixer->start(clip, volume, sourceTemplate ? *sourceTemplate : instance->globalAudioSourceTemplate,
                                  std::move(finishCallback));
}

void Sound::playDelayed(std::string_view name, float seconds) {
    if (instance) {
        // The name is looked up now, so an unknown one is reported before the wait.
        playDelayed(findOrWarn(name), seconds);
    }
}

void Sound::playDelayed(const std::shared_ptr<SoundData>& asset, float seconds) {
    if (instance && asset) {
        playLater(*instance, asset, seconds);
    }
}

// The asset is taken by value, which keeps it alive through the wait. A delay of 0 or less skips
// the wait.
Task<> Sound::playLater(Sound&, std::shared_ptr<SoundData> asset, float seconds) {
    if (seconds > 0) {
        co_await waitSeconds(seconds);
    }
    play(asset);
}

void Sound::playDynamicSeries(const std::vector<NameOrAsset>& items) {
    if (!instance) {
        return;
    }
    const auto sequence = std::make_shared<SoundDataSequence>();
    sequence->useAutomaticTimes = true;
    for (const NameOrAsset& item : items) {
        const auto* name = std::get_if<std::string>(&item);
        // A name that finds nothing is skipped with a warning and a null asset silently; the other
        // items keep their order.
        if (auto asset = name ? SoundData::find(*name) : std::get<std::shared_ptr<SoundData>>(item)) {
            sequence->sounds.push_back({.soundData = std::move(asset)});
        } else if (name) {
            Log::warning("Invalid sound ID: {0}", *name);
        }
    }
    play(sequence);
}

// Returns null so that a caller can clear its handle in the same statement, as EnabledSoundPlayer
// does.
Sound::Handle Sound::stop(const Handle& sound) {
    if (instance) {
        instance->mixer->stopInChannel(sound, false);
    }
    return nullptr;
}

Sound::Handle Sound::fade(const Handle& sound, float seconds, float fadeTo, bool stopIfFadingToZero,
                          bool isEndOfSound) {
    if (instance) {
        instance->mixer->fadeSound(Handle(sound), seconds, fadeTo, stopIfFadingToZero, isEndOfSound);
    }
    // Null comes back at once, before the fade has run, so a caller that still needs the sound
    // must keep its own handle.
    return nullptr;
}

float Sound::getGroupVolume(VolumeGroup group) {
    return instance ? instance->mixer->volumeGroupValues[group] : 1;
}

void Sound::setGroupVolume(VolumeGroup group, float volume) {
    if (!instance) {
        return;
    }
    instance->mixer->volumeGroupValues[group] = volume;
    Platform::preferences().setFloat(preferenceKey(group), volume);
    Platform::preferences().save();
}

bool Sound::isSoundEnabled() {
    return soundEnabled;
}

void Sound::setSoundEnabled(bool isEnabled) {
    soundEnabled = isEnabled;
    Platform::preferences().setInt(SOUND_ENABLED_PREF, isEnabled ? 1 : 0);
    Platform::preferences().save();
    // Switching off silences the listener; this function neither stops sounds nor makes play
    // refuse new ones.
    Platform::audio().setListenerVolume(isEnabled ? 1 : 0);
    onSoundToggle(isEnabled);
}

void Sound::resetSeries(std::string_view name) {
    // The cast gives null for an unknown name and for an asset of another kind, and then nothing
    // is reset.
    if (const auto series = std::dynamic_pointer_cast<SoundDataSeries>(SoundData::find(name))) {
        series->reset();
    }
}

float Sound::clipLength(std::string_view name) {
    const auto asset = std::dynamic_pointer_cast<SoundDataClip>(SoundData::find(name));
    // 0 stands for an unknown name, an asset that is not a single clip, or a clip without audio.
    return asset && asset->clip() ? asset->clip()->lengthInSeconds() : 0;
}

bool Sound::isVoiceSpeaking() {
    return instance && instance->mixer->isChannelPlaying(VOICE_CHANNEL);
}

void Common::playToggleSound(bool isOn) {
    Sound::play(isOn ? "Toggle On" : "Toggle Off");
}

} // namespace brackwell
