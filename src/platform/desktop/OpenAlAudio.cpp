/*
 * Opens an OpenAL device, real or loopback, and makes its context current, which the voices' calls
 * then act on. The device, the context and the list of voices sit in one shared output that each
 * voice also holds. Voices are fed only when update() runs, so it has to be called regularly while
 * sound plays; mix() calls it itself.
 */
#include "platform/desktop/OpenAlAudio.h"

#include "platform/desktop/OpenAlVoice.h"

#include <AL/efx.h>

#include <algorithm>
#include <array>

namespace brackwell {
namespace {

std::unique_ptr<OpenAlAudio> start(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) {
        return nullptr;
    }
    auto output = std::make_shared<OpenAlOutput>();
    // Owned from here on, so a failure below closes the device. The context is declared after the
    // device and so is destroyed before it.
    output->device.reset(device);
    output->context.reset(alcCreateContext(device, attributes));
    if (!output->context || alcMakeContextCurrent(output->context.get()) == ALC_FALSE) {
        return nullptr;
    }
    return std::make_unique<OpenAlAudio>(std::move(output));
}

} // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::openDevice() {
    // The game's sounds are all dry. Every one of the context's hundreds of voices keeps room for each send to an
    // effect that it may have, used or not.
    constexpr std::array ATTRIBUTES{ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return start(alcOpenDevice(nullptr), ATTRIBUTES.data());
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openLoopback() {
    constexpr std::array ATTRIBUTES{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,           ALC_FREQUENCY, LOOPBACK_SAMPLE_RATE,
                                    ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
    return start(alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES.data());
}

std::vector<float> OpenAlAudio::mix(int sampleCount) {
    constexpr int SAMPLES_BETWEEN_REFILLS = 4096;
    std::vector<float> samples(sampleCount);
    // Refills between steps so that the voices' queues don't run dry: 10000 samples are rendered
    // as 4096, 4096 and 1808. While paused nothing is rendered, and the result is silence of the
    // full length.
    for (int done = 0; done < sampleCount && !isHeld; done += SAMPLES_BETWEEN_REFILLS) {
        update();
        alcRenderSamplesSOFT(output->device.get(), &samples[done],
                             std::min(SAMPLES_BETWEEN_REFILLS, sampleCount - done));
    }
    return samples;
}

std::shared_ptr<AudioClip> OpenAlAudio::loadClip(const std::string& path) {
    return SoundFile::find(path);
}

std::unique_ptr<AudioVoice> OpenAlAudio::createVoice() {
    return std::make_unique<OpenAlVoice>(output);
}

void OpenAlAudio::setListenerVolume(float volume) {
    masterVolume = volume;
    alListenerf(AL_GAIN, volume);
}

void OpenAlAudio::setPaused(bool isPaused) {
    isHeld = isPaused;
    if (isPaused) {
        alcDevicePauseSOFT(output->device.get());
    } else {
        alcDeviceResumeSOFT(output->device.get());
    }
}

void OpenAlAudio::update() {
    // A refill may stop a voice but never takes it off this list, so the loop stays valid.
    for (OpenAlVoice* voice : output->voices) {
        voice->refill();
    }
}

} // namespace brackwell
