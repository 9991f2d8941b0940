// The app's one sound player, reached through static operations: Sound::play("Dialog Open"). It lives in the root
// scene; while there is none, everything here is silent and harmless. docs/sound.md tells how sounds are made.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brackwell {

class SoundData;
class SoundMixer;

// How the audio sources that are copied from it start out. Each template has a pool of its own.
struct AudioSourceTemplate {
    float pitch = 1;
};

class Sound : public Component {
public:
    // AMBIENCE is Pipkin's voice.
    enum class VolumeGroup { SOUNDS, MUSIC, AMBIENCE };

    class PlayingSound;
    class VolumeChannel;
    class ChannelDucker;

    // Empty when nothing was started. Worth keeping only to stop or fade the sound: `handle = Sound::stop(handle)`.
    using Handle = std::shared_ptr<PlayingSound>;
    // Called when a sound ends by itself, never when it is stopped or aborted.
    using FinishCallback = Callback<void(const Handle&)>;
    using NameOrAsset = std::variant<std::string, std::shared_ptr<SoundData>>;

    static inline Ref<Sound> instance;
    static inline Event<bool> onSoundToggle;
    static inline float sequenceTimeMultiplier = 1;

    AudioSourceTemplate globalAudioSourceTemplate;
    float defaultVolumeSound = 1;
    float defaultVolumeMusic = 1;
    float defaultVolumeAmbience = 1;
    bool logSounds = false;

    static Handle play(std::string_view name, float volume = 1, const AudioSourceTemplate* sourceTemplate = nullptr,
                       FinishCallback finishCallback = {});
    static Handle play(const std::shared_ptr<SoundData>& asset, float volume = 1,
                       const AudioSourceTemplate* sourceTemplate = nullptr, FinishCallback finishCallback = {});
    static void playDelayed(std::string_view name, float seconds);
    static void playDelayed(const std::shared_ptr<SoundData>& asset, float seconds);
    // Each item starts when the one before it has ended.
    static void playDynamicSeries(const std::vector<NameOrAsset>& items);

    // Both give an empty handle.
    static Handle stop(const Handle& sound);
    static Handle fade(const Handle& sound, float seconds, float fadeTo = 0, bool stopIfFadingToZero = true,
                       bool isEndOfSound = false);

    static float getGroupVolume(VolumeGroup group);
    static void setGroupVolume(VolumeGroup group, float volume);
    static bool isSoundEnabled();
    static void setSoundEnabled(bool isEnabled);

    static void resetSeries(std::string_view name);
    // Of the named clip asset, in seconds; 0 for any other name.
    static float clipLength(std::string_view name);
    // Whether one of Pipkin's lines is playing.
    static bool isVoiceSpeaking();

    Sound();
    ~Sound() override;

private:
    void awake() override;
    void update() override;
    void onDestroy() override;

    static Task<> playLater(Sound& player, std::shared_ptr<SoundData> asset, float seconds);

    std::unique_ptr<SoundMixer> mixer;
};

NAME_ENUM(Sound::VolumeGroup, SOUNDS, MUSIC, AMBIENCE);

namespace Common {

void playToggleSound(bool isOn);

} // namespace Common
} // namespace brackwell
