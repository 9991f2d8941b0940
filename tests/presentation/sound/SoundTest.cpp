// The sound player, heard through a loopback device. Each test clip is a tone of its own pitch, so one mix tells
// how loud each of them is.
#include "platform/TemporaryFolder.h"
#include "platform/desktop/OpenAlAudio.h"
#include "presentation/sound/PlayingSound.h"
#include "presentation/sound/SoundDataRandom.h"
#include "presentation/sound/SoundDataSequence.h"
#include "presentation/sound/SoundDataSeries.h"
#include "support/EngineTest.h"

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace brackwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Group = Sound::VolumeGroup;

constexpr int RATE = OpenAlAudio::LOOPBACK_SAMPLE_RATE;
constexpr int FRAMES_PER_SECOND = 60;
// Whole cycles to a frame, so that none leaks into the measure of another.
constexpr int LOW = 600;
constexpr int MIDDLE = 1800;
constexpr int HIGH = 3000;
// Three tones at full volume add up to at most 0.75, so a mix of them stays below full scale.
constexpr double TONE_AMPLITUDE = 0.25;
// A change is heard a frame or two after the player has made it.
constexpr double NEAR = 0.05;

double phase(int hertz, size_t sample) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / RATE;
}

// Plays generated tones through the real player and measures what comes out. The add functions
// register assets, run() advances the engine and the audio device together, and heard() reads the
// last frame that run() mixed.
class SoundTest : public EngineTest {
protected:
    SoundTest() { createPlayer(); }

    void createPlayer() { instantiate(R"(<Sound defaultVolumeAmbience="0.9"/>)"); }

    // A swelling tone grows evenly from silence, so its level tells how far it has played.
    std::shared_ptr<SoundDataClip> addTone(const std::string& name, int hertz, double seconds, bool swells = false) {
        const std::string path = folder.file(name + ".au");
        std::ofstream file(path, std::ios::binary);
        // The .au format stores the highest byte first. The cast keeps the lowest eight bits of
        // the shifted value, so 24 is written as 0, 0, 0, 24.
        const auto writeBigEndian = [&](int value) {
            for (const int shift : {24, 16, 8, 0}) {
                file.put(static_cast<char>(value >> shift));
            }
        };
        const int length = static_cast<int>(seconds * RATE);
        file << ".snd";
        // Header size, data size, 32-bit samples, their rate, one channel.
        for (const int field : {24, length * 4, 5, RATE, 1}) {
            writeBigEndian(field);
        }
        for (int sample = 0; sample < length; ++sample) {
            // The factor 1.0 keeps the division out of whole numbers, where each sample before the
            // end would give 0. Halfway through a swelling tone the amplitude is 0.125.
            const double amplitude = TONE_AMPLITUDE * (swells ? 1.0 * sample / length : 1);
            writeBigEndian(static_cast<int>(amplitude * std::sin(phase(hertz, sample)) * INT32_MAX));
        }
        auto clip = add<SoundDataClip>(name);
        clip->clipPath = std::filesystem::relative(path, Platform::resourceFolder());
        return clip;
    }

    // Music both plays on the "music" channel and aborts it, so a new tune replaces the old one,
    // fading over its own crossFadeSeconds. A clip of one second holds whole cycles of each test
    // pitch, so its loop has no seam.
    std::shared_ptr<SoundDataClip> addMusic(const std::string& name, int hertz, float crossFadeSeconds = 1) {
        auto clip = addTone(name, hertz, 1);
        clip->isLoop = true;
        clip->volumeGroup = Group::MUSIC;
        clip->channelName = "music";
        clip->abortChannelNames = {"music"};
        clip->abortFadeSeconds = crossFadeSeconds;
        return clip;
    }

    // The name is set before the asset is registered, because it is looked up by name. The tests
    // set the other fields afterwards through the returned pointer.
    template <class Asset>
    std::shared_ptr<Asset> add(const std::string& name) {
        auto asset = std::make_shared<Asset>();
        asset->name = name;
        SoundData::addArray(std::vector<std::shared_ptr<SoundData>>{asset});
        return asset;
    }

    // Mixes one frame of sound after each engine step, so game time and audio time stay together.
    // Times are rounded to whole frames: 0.125 seconds are 7.5 frames and become 8.
    void run(double seconds) {
        for (long frame = 0; frame < std::lround(seconds * FRAMES_PER_SECOND); ++frame) {
            step();
            lastFrame = audio.mix(RATE / FRAMES_PER_SECOND);
        }
    }

    // Of one tone in the last frame; 1 is its full volume.
    double heard(int hertz) const {
        // Correlates the frame with a turning unit vector of that pitch. A tone of amplitude A
        // over n samples gives a sum of length A * n / 2 whatever its phase, hence the factor 2
        // and the division by n. Call run() first: an empty frame would divide 0 by 0.
        std::complex<double> sum;
        for (size_t sample = 0; sample < lastFrame.size(); ++sample) {
            sum += std::polar(1.0, phase(hertz, sample)) * static_cast<double>(lastFrame[sample]);
        }
        return 2 * std::abs(sum) / static_cast<double>(lastFrame.size()) / TONE_AMPLITUDE;
    }

    // Members are initialized before the constructor's body runs, so the loopback device is in
    // place when createPlayer() makes the player.
    OpenAlAudio& audio = Platform::install<Audio>(OpenAlAudio::openLoopback());
    TemporaryFolder folder;
    std::vector<float> lastFrame;
};

TEST_F(SoundTest, DuckingLowersAChannelWhileTheDuckersPlayAndThenLetsItBackUp) {
    addMusic("tune", LOW);
    addTone("long", MIDDLE, 2)->duckChannelNames = {"music"};
    addTone("short", HIGH, 0.5)->duckChannelNames = {"music"};
    Sound::play("tune");
    run(0.2);
    EXPECT_NEAR(heard(LOW), 1, NEAR);

    Sound::play("long");
    // Halfway down from 1 to the ducked level of 0.5, so the change is a ramp and not a jump.
    run(0.125);
    EXPECT_NEAR(heard(LOW), 0.75, NEAR);
    run(0.375);
    EXPECT_NEAR(heard(LOW), 0.5, NEAR);
    EXPECT_NEAR(heard(MIDDLE), 1, NEAR);

    Sound::play("short");
    // Both duckers now play and each halves the tune: 0.5 * 0.5 = 0.25. Once the short one is
    // over, the long one alone holds it at 0.5.
    run(0.4);
    EXPECT_NEAR(heard(LOW), 0.25, NEAR);
    run(1);
    EXPECT_NEAR(heard(LOW), 0.5, NEAR);
    // About 2.28 seconds after the long clip began. It ended at 2, and the tune is about halfway
    // back from 0.5 to 1.
    run(0.375);
    EXPECT_NEAR(heard(LOW), 0.75, NEAR);
    run(0.3);
    EXPECT_NEAR(heard(LOW), 1, NEAR);
}

TEST_F(SoundTest, NewMusicCrossFadesWithTheOldOrCutsItOff) {
    addMusic("old", LOW);
    addMusic("new", MIDDLE);
    addMusic("sudden", HIGH, 0);
    bool didFinish = false;
    const auto old = Sound::play("old", 1, nullptr, {UNOWNED, [&](const Sound::Handle&) { didFinish = true; }});
    run(0.2);

    Sound::play("new");
    // A quarter of the one-second cross-fade: the old tune has lost as much as the new one has
    // gained.
    run(0.25);
    EXPECT_NEAR(heard(LOW), 0.75, NEAR);
    EXPECT_NEAR(heard(MIDDLE), 0.25, NEAR);
    run(0.8);
    EXPECT_NEAR(heard(LOW), 0, NEAR);
    EXPECT_NEAR(heard(MIDDLE), 1, NEAR);
    EXPECT_FALSE(old->isPlaying());
    // Being replaced is not the same as reaching the end, so the finish callback stays silent.
    EXPECT_FALSE(didFinish);

    // The fade time comes from the clip that starts. This one has 0, so it cuts off "new", whose
    // own time is 1.
    Sound::play("sudden");
    run(0.05);
    EXPECT_NEAR(heard(MIDDLE), 0, NEAR);
    EXPECT_NEAR(heard(HIGH), 1, NEAR);
}

TEST_F(SoundTest, MusicThatFadesInUnderAVoiceStaysDucked) {
    addMusic("old", LOW);
    addMusic("new", MIDDLE);
    addTone("speech", HIGH, 2)->duckChannelNames = {"music"};
    Sound::play("old");
    Sound::play("speech");
    Sound::play("new");
    // The new tune joins the channel when the ducking has already begun and must take it over. Its
    // fade has come to 0.95, halved by the voice to 0.475, which is within NEAR of 0.5.
    run(0.95);
    EXPECT_NEAR(heard(MIDDLE), 0.5, NEAR);
}

TEST_F(SoundTest, ASecondFadeChangesTheGoalButNotThePace) {
    addMusic("tune", LOW);
    const auto tune = Sound::play("tune");
    Sound::fade(tune, 1);
    run(0.25);
    Sound::fade(tune, 10, 0.5f);
    run(0.25);
    // Half of the one-second fade has passed, now on the way from 1 to 0.5: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(heard(LOW), 0.75, NEAR);
    run(1);
    // A fade that ends above silence leaves the sound playing.
    EXPECT_TRUE(tune->isPlaying());
}

TEST_F(SoundTest, AResumableClipGoesOnWhereItStoppedUntilItHasOncePlayedToItsEnd) {
    addTone("story", LOW, 2, true)->allowContinuePlay = true;
    auto story = Sound::play("story");
    run(1);
    story = Sound::stop(story);
    run(0.5);
    EXPECT_NEAR(heard(LOW), 0, NEAR);

    int finishCount = 0;
    Sound::play("story", 1, nullptr, {UNOWNED, [&](const Sound::Handle&) { ++finishCount; }});
    run(0.2);
    // The clip went on from 1 second and is now at 1.2 of its 2 seconds, so the swelling tone has
    // reached 0.6.
    EXPECT_NEAR(heard(LOW), 0.6, NEAR);
    run(1);
    EXPECT_EQ(finishCount, 1);

    // The clip has reached its end, which drops the remembered place. It starts over, and 0.2 of 2
    // seconds gives 0.1.
    Sound::play("story");
    run(0.2);
    EXPECT_NEAR(heard(LOW), 0.1, NEAR);
}

TEST_F(SoundTest, VolumesMultiplyAndAreKeptForTheNextRun) {
    addMusic("tune", LOW)->volume = 0.8f;
    addTone("effect", HIGH, 1);
    const auto tune = Sound::play("tune");
    Sound::play("effect");
    Sound::setGroupVolume(Group::MUSIC, 0.5f);
    tune->setVolume(0.5f);
    run(0.1);
    // The clip's 0.8, the group's 0.5 and the handle's 0.5 make 0.2. The effect belongs to another
    // group and keeps its full level.
    EXPECT_NEAR(heard(LOW), 0.2, 0.01);
    EXPECT_NEAR(heard(HIGH), 1, 0.01);
    EXPECT_EQ(Platform::preferences().getFloat("VolumeGroupMUSIC"), 0.5f);

    Sound::setSoundEnabled(false);
    run(0.1);
    // The effect lasts a second and has played for 0.2, so its silence comes from the switch and
    // not from its end.
    EXPECT_NEAR(heard(HIGH), 0, 0.01);

    Sound::setGroupVolume(Group::SOUNDS, 0);
    Sound::instance->node().destroy();
    step();
    EXPECT_FALSE(tune->isPlaying());
    // With no player, play() gives null even for a shipped sound, and each group reads as 1
    // whatever has been stored.
    EXPECT_EQ(Sound::play("Dialog Open"), nullptr);
    EXPECT_EQ(Sound::getGroupVolume(Group::MUSIC), 1);

    // The second player stands for the next run. A stored 0 has to be told from a group without a
    // stored volume, such as AMBIENCE, which takes its default from the markup.
    createPlayer();
    EXPECT_EQ(Sound::getGroupVolume(Group::SOUNDS), 0);
    EXPECT_EQ(Sound::getGroupVolume(Group::MUSIC), 0.5f);
    EXPECT_EQ(Sound::getGroupVolume(Group::AMBIENCE), 0.9f);
    EXPECT_FALSE(Sound::isSoundEnabled());
}

TEST_F(SoundTest, ASeriesTakesTurnsAndARandomSetFollowsItsWeights) {
    const auto a = addTone("a", LOW, 0.1);
    const auto b = addTone("b", MIDDLE, 0.1);
    add<SoundDataSeries>("turns")->series = {a, b};
    std::string order;
    for (int play = 0; play < 3; ++play) {
        order += Sound::play("turns")->clipData->name;
    }
    // Three plays gave "aba", so the next would be b. The reset makes it a again.
    Sound::resetSeries("turns");
    EXPECT_EQ(order + Sound::play("turns")->clipData->name, "abaa");

    SoundDataRandom set;
    // The null entry has weight 0 and so must not be drawn. That leaves b with 3 of 4 parts, about
    // 3000 of 4000 draws; the tolerance of 250 is some nine standard deviations, so chance will
    // hardly fail the test.
    set.random = {{a, 1}, {nullptr, 0}, {b, 3}};
    int countOfB = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        countOfB += set.getClip() == b;
    }
    EXPECT_NEAR(countOfB, 3000, 250);
}

TEST_F(SoundTest, ATimedSequenceKeepsItsTimesWhateverTheLengthOfItsSounds) {
    add<SoundDataSequence>("timed")->sounds = {{0, addTone("first", LOW, 2)},
                                               {0.5f, addTone("second", HIGH, 2), "cue"}};
    Sound::play("timed");
    run(0.45);
    EXPECT_NEAR(heard(LOW), 1, NEAR);
    EXPECT_NEAR(heard(HIGH), 0, NEAR);
    // "cue" is not a registered command, so the warning it causes shows when the entry's script
    // ran: not yet at 0.45 seconds, but by 0.6, together with its sound.
    EXPECT_THAT(takeWarnings(), IsEmpty());
    run(0.15);
    EXPECT_NEAR(heard(HIGH), 1, NEAR);
    EXPECT_THAT(takeWarnings(), ElementsAre("Unrecognized ScriptCommand: cue"));
}

TEST_F(SoundTest, ADynamicSeriesPlaysOneSoundAfterAnotherUntilOneIsCutOff) {
    addTone("first", LOW, 0.5);
    const auto second = addTone("second", MIDDLE, 0.5);
    addTone("third", HIGH, 2);
    addTone("hush", LOW, 0.1)->abortChannelNames = {"general"};
    // Entries may be names or assets. The unknown name is reported and the null asset passed over
    // in silence, and neither delays the next sound.
    Sound::playDynamicSeries({"first", "nothing", std::shared_ptr<SoundData>(), second, "third"});
    run(0.45);
    EXPECT_NEAR(heard(MIDDLE), 0, NEAR);
    run(0.15);
    EXPECT_NEAR(heard(MIDDLE), 1, NEAR);
    // Clips without a channel name play on "general", so this cuts off "second" at 0.6 seconds.
    // Had the series gone on, "third" would be heard from 1 to 3 seconds, and the check falls at
    // 1.6.
    Sound::play("hush");
    run(1);
    EXPECT_NEAR(heard(HIGH), 0, NEAR);
    EXPECT_THAT(takeWarnings(), ElementsAre("Invalid sound ID: nothing"));
}

TEST_F(SoundTest, FaultyAssetsAreReportedAndDoNoHarm) {
    add<SoundDataClip>("mute");
    add<SoundDataRandom>("empty")->init();
    add<SoundDataSeries>("gap")->series = {nullptr};
    // Sound names are case-sensitive, unlike script commands: "dialog open" does not find "Dialog
    // Open".
    for (const char* name : {"dialog open", "mute", "empty", "gap"}) {
        EXPECT_EQ(Sound::play(name), nullptr) << name;
    }
    // Both entries are reported and ignored. Ducking its own channel would make the clip lower
    // itself.
    addTone("selfish", LOW, 1)->duckChannelNames = {"", "general"};
    Sound::play("selfish");
    run(0.5);
    EXPECT_NEAR(heard(LOW), 1, NEAR);
    EXPECT_THAT(takeWarnings(),
                ElementsAre("Didn't find SoundData named dialog open",
                            "SoundData mute didn't find an AudioClip to play.",
                            "No randomWeight data in random collection: empty",
                            "getClip() for empty didn't find a SoundDataClip.", "null SoundData in series gap",
                            "getClip() for gap didn't find a SoundDataClip.", HasSubstr("duck an empty channel name"),
                            HasSubstr("duck its own channel (general)")));
}

TEST_F(SoundTest, AScreenBringsItsOwnSoundsAndPlaysOneWhileItIsOn) {
    addMusic("tune", LOW);
    Node* screen = Templates::instantiateXml(R"(
        <BundledSounds>
          <Set name="theme" kind="series"><Entry sound="tune"/></Set>
          <Clip name="Dialog Open"/>
          <EnabledSoundPlayer soundName="theme"/>
        </BundledSounds>)",
                                             Scene::root());
    // The third pass shows that the sound starts again each time the screen comes back, not just
    // the first time.
    for (const bool isOn : {true, false, true}) {
        screen->setActive(isOn);
        run(0.1);
        EXPECT_NEAR(heard(LOW), isOn ? 1 : 0, NEAR);
    }
    screen->destroy();
    run(0.1);
    EXPECT_NEAR(heard(LOW), 0, NEAR);
    EXPECT_EQ(SoundData::find("theme"), nullptr);
    // The screen's clip of this name was turned down as a duplicate, so destroying the screen must
    // leave the earlier one registered.
    EXPECT_NE(Sound::play("Dialog Open"), nullptr);
    EXPECT_THAT(takeWarnings(), ElementsAre("Duplicate sound key: Dialog Open"));
}

TEST_F(SoundTest, PipkinSpeaksOneLineAtATimeOverLoweredMusic) {
    addMusic("tune", LOW);
    Sound::play("tune");
    Sound::setGroupVolume(Group::AMBIENCE, 0);
    EXPECT_FALSE(Sound::isVoiceSpeaking());
    const auto first = Sound::play("Word Hints 1");
    Sound::play("Word Hints 2");
    run(0.7);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(Sound::isVoiceSpeaking());
    // The second line has cut off the first, so the music is ducked once, to 0.4. Two duckers at
    // once would multiply to 0.16.
    EXPECT_NEAR(heard(LOW), 0.4, 0.01);
    run(Sound::clipLength("Word Hints 2") + 0.1);
    EXPECT_FALSE(Sound::isVoiceSpeaking());
    EXPECT_NEAR(heard(LOW), 1, 0.01);
}

float peak(const std::vector<float>& samples) {
    float most = 0;
    for (const float sample : samples) {
        most = std::max(most, std::abs(sample));
    }
    return most;
}

TEST_F(SoundTest, EveryShippedSoundIsAudibleAndEveryLoopJoinsWithoutAGapOrAClick) {
    const auto voice = audio.createVoice();
    for (const std::string& name : SoundData::names()) {
        SCOPED_TRACE(name);
        const auto asset = std::dynamic_pointer_cast<SoundDataClip>(SoundData::find(name)->getClip());
        if (!asset) {
            continue; // A sequence, whose entries have names of their own.
        }
        ASSERT_NE(asset->clip(), nullptr);
        // A little is mixed without a clip, so that the samples taken below begin with this sound
        // and not with the rest of the last one.
        voice->setClip(nullptr);
        audio.mix(RATE / 100);
        voice->setClip(asset->clip());
        voice->setLooping(asset->isLoop);
        if (asset->isLoop) {
            // Starts a loop a quarter of a second before its end. The half second mixed below then
            // has the seam in its middle, at sample RATE / 4, whatever the clip's own sample rate
            // is.
            voice->setPosition(asset->clip()->lengthInSamples() - asset->clip()->sampleRate() / 4);
        }
        voice->play();
        const std::vector<float> samples = audio.mix(RATE / 2);
        EXPECT_GT(peak(samples), 0.02f);
        EXPECT_LT(peak(samples), 0.95f);
        if (asset->isLoop) {
            // A click is a sharper bend in the wave than the music around it has.
            std::vector<float> bends;
            for (size_t index = 2; index < samples.size(); ++index) {
                // The second difference is near 0 where the wave runs smoothly and large where it
                // jumps. Each bend is stored two places before its sample, which the 20 samples on
                // either side of the seam allow for.
                bends.push_back(samples[index] - 2 * samples[index - 1] + samples[index - 2]);
            }
            const auto seam = bends.begin() + RATE / 4;
            // The inner braces build a vector from two iterators. The bends around the seam are
            // held against those of the fifth of a second before it, so a harsh tune is allowed
            // more than a soft one.
            EXPECT_LT(peak({seam - 20, seam + 20}), 2 * peak({seam - RATE / 5, seam - 20}));
            // Looks for a gap: the last twentieth of a second before the seam must not be silent.
            EXPECT_GT(peak({samples.begin() + RATE / 5, samples.begin() + RATE / 4}), 0.004f);
        }
    }
    EXPECT_THAT(SoundData::names(), testing::Contains("Main Menu Music"));
}

} // namespace
} // namespace brackwell
