/*
 * Plays a sound of constant level through both kinds of audio, the headless one and OpenAL mixed
 * into memory, and checks position, pausing, looping and volume. Time moves only through the
 * fixture, so nothing depends on real playback.
 */
#include "platform/desktop/OpenAlAudio.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>

namespace brackwell {
namespace {

constexpr int RATE = OpenAlAudio::LOOPBACK_SAMPLE_RATE;
constexpr int LENGTH = 2 * RATE; // longer than a voice reads ahead

class AudioTest : public testing::Test {
protected:
    void start(bool isMixed) {
        // The mixer has to be installed before the voice is made, or the voice would come from the
        // silent audio.
        mixer = isMixed ? &Platform::install<Audio>(OpenAlAudio::openLoopback()) : nullptr;
        const std::string path = Platform::cacheFolder() + "/level.wav";
        SF_INFO format{.samplerate = RATE, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
        // A constant level makes a gap or a change of volume show in the samples.
        sf_writef_float(file, std::vector(LENGTH, 0.5f).data(), LENGTH);
        sf_close(file);
        voice = Platform::audio().createVoice();
        voice->setClip(Platform::audio().loadClip(path));
    }

    // Silent voices follow the clock and mixed ones the samples drawn, so both have to move by the
    // same time.
    void pass(double seconds) {
        platform.clock.advance(seconds);
        if (mixer != nullptr) {
            mixer->mix(static_cast<int>(seconds * RATE));
        }
    }

    // Declared first so that it outlives the voice; the mixer pointer owns nothing.
    HeadlessPlatform platform;
    OpenAlAudio* mixer = nullptr;
    std::unique_ptr<AudioVoice> voice;
};

// Silent voices stand in for real ones in every scenario, so both must keep the same time.
class VoiceTest : public AudioTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(SilentAndMixed, VoiceTest, testing::Bool());

TEST_P(VoiceTest, SeeksPausesEndsAndLoops) {
    start(GetParam());
    EXPECT_EQ(Platform::audio().loadClip("/no/such/file.wav"), nullptr);
    voice->play();
    voice->setPosition(RATE / 2);
    pass(1);
    EXPECT_NEAR(voice->position(), RATE * 1.5, 2);

    Platform::audio().setPaused(true);
    pass(5);
    Platform::audio().setPaused(false);
    EXPECT_NEAR(voice->position(), RATE * 1.5, 2);

    // 1.5 and 0.6 seconds pass the clip's 2, so the voice stops and goes back to the start.
    pass(0.6);
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_EQ(voice->position(), 0);

    // Playing from the very end finishes at once; the next play begins at the start.
    voice->setPosition(LENGTH);
    voice->play();
    EXPECT_FALSE(voice->isPlaying());

    voice->play();
    voice->setLooping(true);
    voice->setPitch(2);
    // At double pitch 2.25 seconds cover 4.5 of the clip: two full rounds and half a second.
    pass(2.25);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_NEAR(voice->position(), RATE / 2.0, 4);
}

TEST_F(AudioTest, ALoopHasNoGapAndFollowsBothVolumes) {
    start(true);
    voice->setLooping(true);
    voice->play();
    pass(0.1);
    // Four seconds take in the clip's end twice; silence there would pull the minimum towards 0.
    const std::vector<float> loop = mixer->mix(2 * LENGTH);
    const auto [quietest, loudest] = std::minmax_element(loop.begin(), loop.end());
    EXPECT_GT(*quietest, 0.1f);
    EXPECT_NEAR(*quietest, *loudest, 0.001f);

    voice->setVolume(0.5f);
    Platform::audio().setListenerVolume(0.5f);
    // The two halves multiply to a quarter. The last sample is read, to give the change time to
    // take effect.
    EXPECT_NEAR(mixer->mix(RATE / 10).back(), *loudest / 4, 0.001f);
}

} // namespace
} // namespace brackwell
