/*
 * Carries sounds from start to end. start fades out what the clip aborts, takes a source from the
 * template's pool and files the sound under its channel; update then applies channel volumes,
 * advances fades and notices sounds that have run out. Stops, natural ends and finished fades all
 * go through stopInChannel, which returns the source to its pool. A sound without a source is
 * therefore over, though it stays in its channel's list until update prunes it.
 */
#include "presentation/sound/SoundMixer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "presentation/script/ScriptCommandManager.h"

#include <algorithm>
#include <cmath>

namespace brackwell {

// Handles may outlive the player, but their sources may not outlive the audio device.
SoundMixer::~SoundMixer() {
    for (Channel& channel : channels) {
        for (const Sound::Handle& sound : channel.playingSounds) {
            sound->source.reset();
        }
    }
}

Sound::Handle SoundMixer::start(const std::shared_ptr<SoundDataClip>& clip, float volume,
                                const AudioSourceTemplate& sourceTemplate, Sound::FinishCallback finishCallback) {
    if (player.logSounds) {
        Log::info("Playing sound {0} at {1}", clip->name, Time::realTime());
    }
    Channel& channel = verifyVolumeChannel(clip->channelName);
    // Aborting comes before the new sound is filed, so a clip may abort its own channel without
    // cutting itself off.
    bool didAbort = abortChannels(*clip);
    if (!clip->scriptCommand.empty()) {
        ScriptCommandManager::execute(clip->scriptCommand);
    }

    auto sound = std::make_shared<Sound::PlayingSound>();
    sound->clipData = clip;
    sound->audioSourceTemplate = &sourceTemplate;
    sound->finishCallback = std::move(finishCallback);
    sound->fullVolume = clip->volume * volume;
    sound->source = getAvailableSource(sourceTemplate);
    AudioVoice& source = *sound->source;
    source.setClip(clip->clip());
    source.setLooping(clip->isLoop);
    sound->refreshVolume(channel.volume.getVolume(Time::realTime()));
    if (didAbort && clip->abortFadeSeconds > 0) {
        // fadeSound takes the source's present volume as its starting point, so the volume must be
        // 0 before the call for the clip to rise from silence.
        source.setVolume(0);
        fadeSound(sound, clip->abortFadeSeconds, 1, false, false);
    }
    if (auto stopped = stoppedSoundTimes.find(clip); stopped != stoppedSoundTimes.end()) {
        // The remembered position is capped at the clip's length. The entry stays in the map until
        // the clip next stops, which overwrites or erases it.
        source.setPosition(std::min(stopped->second, clip->clip()->lengthInSamples()));
        Log::info("Continuing playing sound: {0}", clip->name);
    }
    source.play();

    duckChannels(*sound);
    channel.playingSounds.push_back(sound);
    return sound;
}

// The handle comes by value, since the finish callback may drop the caller's.
void SoundMixer::stopInChannel(Sound::Handle sound, bool isEndOfSound) {
    if (!sound) {
        return;
    }
    // Moving the source out first marks the sound as over before any callback runs, so a second
    // stop can't return the source or call the callback again.
    if (std::unique_ptr<AudioVoice> source = std::move(sound->source)) {
        if (isEndOfSound || !sound->clipData->allowContinuePlay) {
            stoppedSoundTimes.erase(sound->clipData);
        } else {
            // The position must be read before the clip is taken off the source below.
            stoppedSoundTimes[sound->clipData] = source->position();
            Log::info("Remembering where to continue playing sound: {0}", sound->clipData->name);
        }
        source->setClip(nullptr);
        sourcePools[sound->audioSourceTemplate].push_back(std::move(source));
        sound->fade.reset();
        // Only a natural end reports back. The source is already in its pool by now, so a sound
        // started from the callback may reuse it.
        if (isEndOfSound) {
            sound->finishCallback(sound);
        }
    }
    for (const auto& ducker : sound->duckers) {
        ducker->stopDucking(Time::realTime());
    }
}

void SoundMixer::fadeSound(const Sound::Handle& sound, float seconds, float fadeTo, bool stopIfFadingToZero,
                           bool isEndOfSound) {
    if (!sound || !sound->source) {
        return;
    }
    auto& fade = sound->fade;
    if (!fade) {
        fade = {.seconds = seconds,
                .startVolume = sound->source->volume(),
                .startFrame = Time::frameCount(),
                .isEndOfSound = isEndOfSound};
    }
    fade->fadeTo = fadeTo;
    // The goal leaves out the channel's ducking, which may change during the fade and is applied
    // at each step. A group at 0.5, a full volume of 0.8 and fadeTo 1 give 0.4. A group with no
    // value yet counts as 0, which the map inserts.
    fade->goalVolume = volumeGroupValues[sound->clipData->volumeGroup] * sound->fullVolume * fadeTo;
    fade->stopIfFadingToZero = stopIfFadingToZero;
    // A fade of no length is finished here, without waiting for the next update.
    if (fade->seconds <= 0) {
        stepFade(sound);
    }
}

void SoundMixer::update() {
    // By index: a finish callback may add channels and sounds, and they are visited in the same pass.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t channelIndex = 0; channelIndex < channels.size(); ++channelIndex) {
        // The reference survives new channels, because a deque does not move its elements when it
        // grows at the end.
        Channel& channel = channels[channelIndex];
        float channelVolume = channel.volume.getVolume(Time::realTime());
        for (size_t index = 0; index < channel.playingSounds.size(); ++index) { // NOLINT(modernize-loop-convert)
            // A copy of the handle, since a callback may add to this vector and move its contents.
            Sound::Handle sound = channel.playingSounds[index];
            if (sound->source && !sound->source->isPlaying()) {
                stopInChannel(sound, true);
            }
            sound->refreshVolume(channelVolume);
            // A fade begun in this frame waits for the next one, as this frame's delta covers time
            // before it started.
            if (sound->fade && sound->fade->startFrame != Time::frameCount()) {
                sound->fade->elapsed += Time::deltaTime();
                stepFade(sound);
            }
        }
        // Pruning waits until the walk is over, so that the indices above stay valid.
        std::erase_if(channel.playingSounds, [](const Sound::Handle& sound) { return !sound->source; });
    }
}

bool SoundMixer::isChannelPlaying(const std::string& channelName) {
    return std::ranges::any_of(verifyVolumeChannel(channelName).playingSounds, &Sound::PlayingSound::isPlaying);
}

SoundMixer::Channel& SoundMixer::verifyVolumeChannel(const std::string& name) {
    auto channel = std::ranges::find(channels, name, &Channel::name);
    // Asking for an unknown channel creates it, so even isChannelPlaying may add one. The mixer
    // never removes a channel.
    return channel != channels.end() ? *channel : channels.emplace_back(Channel{.name = name});
}

std::unique_ptr<AudioVoice> SoundMixer::getAvailableSource(const AudioSourceTemplate& sourceTemplate) {
    // Pools are keyed by the template's address: two templates with equal values still have
    // separate pools.
    auto& pool = sourcePools[&sourceTemplate];
    if (pool.empty()) {
        auto source = Platform::audio().createVoice();
        source->setPitch(sourceTemplate.pitch);
        return source;
    }
    auto source = std::move(pool.front());
    pool.pop_front();
    source->setPitch(1);
    return source;
}

bool SoundMixer::abortChannels(const SoundDataClip& clip) {
    bool didAbort = false;
    for (const std::string& channelName : clip.abortChannelNames) {
        for (const Sound::Handle& sound : verifyVolumeChannel(channelName).playingSounds) {
            if (player.logSounds) {
                Log::info("Aborting sound {0} in channel {1} at {2}", sound->clipData->name, channelName,
                          Time::realTime());
            }
            // With no fade time this may stop the sound at once. That is fine inside the loop,
            // since stopInChannel leaves the channel's list alone. The abort is not an end of the
            // sound, so its finish callback stays silent.
            fadeSound(sound, clip.abortFadeSeconds, 0, true, false);
            didAbort = true;
        }
    }
    return didAbort;
}

void SoundMixer::duckChannels(Sound::PlayingSound& sound) {
    const SoundDataClip& clip = *sound.clipData;
    for (const std::string& channelName : clip.duckChannelNames) {
        if (channelName.empty()) {
            Log::warning("Sound Clip {0} is configured to duck an empty channel name, which doesn't do anything. "
                         "Please remove the empty ducking channel entry.",
                         clip.name);
        } else if (channelName == clip.channelName) {
            Log::warning("Sound Clip {0} is configured to duck its own channel ({1}), which isn't allowed. "
                         "Use abort instead.",
                         clip.name, channelName);
        } else {
            // The sound and the channel share the ducker: the sound releases it on stopping, and
            // the channel reads its factor until the release is over.
            auto ducker = std::make_shared<Sound::ChannelDucker>(clip.duckMultiplier, Time::realTime());
            sound.duckers.push_back(ducker);
            verifyVolumeChannel(channelName).volume.addDucker(ducker);
        }
    }
}

void SoundMixer::stepFade(const Sound::Handle& sound) {
    // A copy, because the fade is reset below while its values are still needed.
    auto fade = *sound->fade;
    // After 0.5 of 2 seconds the progress is 0.25, so a fade from 0.8 to 0 stands at 0.6. A length
    // of 0 gives 1 and is never divided by.
    float progress = fade.elapsed < fade.seconds ? fade.elapsed / fade.seconds : 1;
    // The goal is ducked too, or music that fades in under Pipkin's voice would swell over it and then drop.
    sound->source->setVolume(std::lerp(fade.startVolume, fade.goalVolume * sound->lastChannelVolume, progress));
    if (progress < 1) {
        return;
    }
    sound->fade.reset();
    if (fade.stopIfFadingToZero && fade.fadeTo == 0) {
        if (player.logSounds) {
            Log::info("Stopping faded sound {0} at {1}", sound->clipData->name, Time::realTime());
        }
        stopInChannel(sound, fade.isEndOfSound);
    }
}

} // namespace brackwell
