/*
 * Plays a clip by reading it in chunks into OpenAL buffers queued on one source. play() opens a
 * reader and fills the queue; each later refill() drops the played chunks, queues new ones and
 * restarts a source that ran dry. queueStart moves on with each dropped chunk, so that it and the
 * source's offset together give the position. stop() empties the queue and closes the reader, and
 * play(), setClip() and setPosition() all go through it.
 */
#include "platform/desktop/OpenAlVoice.h"

#include <algorithm>

namespace brackwell {
namespace {

constexpr int CHUNK_SAMPLES = 8192;
// Five chunks of 8192 make 40960 samples, about 0.93 seconds at 44100 Hz.
constexpr std::size_t CHUNKS_AHEAD = 5;

} // namespace

OpenAlVoice::OpenAlVoice(std::shared_ptr<OpenAlOutput> sharedOutput) : output(std::move(sharedOutput)) {
    alGenSources(1, &source);
    output->voices.push_back(this);
}

OpenAlVoice::~OpenAlVoice() {
    OpenAlVoice::stop();
    alDeleteSources(1, &source);
    std::erase(output->voices, this);
}

void OpenAlVoice::setClip(std::shared_ptr<AudioClip> clip) {
    stop();
    file = std::dynamic_pointer_cast<SoundFile>(clip);
}

void OpenAlVoice::play() {
    if (!file || source == 0 || isPlaying()) {
        return;
    }
    // Read before stop(), which sets queueStart back to 0. After a clip has played out this gives
    // 0, so it starts over.
    const int start = position();
    stop();
    reader = file->open();
    if (reader) {
        queueStart = start;
        sf_seek(reader.get(), start, SEEK_SET);
        refill();
    }
}

void OpenAlVoice::stop() {
    if (!chunks.empty()) {
        // Stopping marks every queued buffer as played; OpenAL refuses to unqueue one that is
        // still pending.
        alSourceStop(source);
    }
    while (!chunks.empty()) {
        dropChunk();
    }
    reader.reset();
    queueStart = 0;
    isAllQueued = false;
}

bool OpenAlVoice::isPlaying() const {
    // With more left to read, the voice counts as playing even if its source has run dry, since
    // the next refill restarts it.
    return reader && (!isAllQueued || sourceValue(AL_SOURCE_STATE) == AL_PLAYING);
}

int OpenAlVoice::position() const {
    if (!reader) {
        return queueStart;
    }
    // The sum can pass the end of a loop: 90000 plus 20000 in a clip of 100000 samples is position
    // 10000.
    return isPlaying() ? (queueStart + sourceValue(AL_SAMPLE_OFFSET)) % file->lengthInSamples() : 0;
}

void OpenAlVoice::setPosition(int sample) {
    const bool wasPlaying = isPlaying();
    stop();
    queueStart = file ? std::clamp(sample, 0, file->lengthInSamples()) : 0;
    if (wasPlaying) {
        play();
    }
}

void OpenAlVoice::setVolume(float volume) {
    gain = std::clamp(volume, 0.0f, 1.0f);
    alSourcef(source, AL_GAIN, gain);
}

void OpenAlVoice::setPitch(float pitch) {
    alSourcef(source, AL_PITCH, pitch);
}

void OpenAlVoice::setLooping(bool isLooping) {
    const bool isChanged = isLoop != isLooping;
    isLoop = isLooping;
    if (isChanged && isPlaying()) {
        setPosition(position()); // what is queued was read under the other rule
    }
}

void OpenAlVoice::refill() {
    if (!reader) {
        return;
    }
    // Read before the count of played buffers: a source that stops in between is then restarted next time, with none
    // of them left to be heard twice.
    const bool isSounding = sourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = sourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) {
        dropChunk();
    }
    while (!isAllQueued && chunks.size() < CHUNKS_AHEAD) {
        isAllQueued = !queueChunk();
    }
    if (chunks.empty()) {
        stop();
    } else if (!isSounding) {
        alSourcePlay(source);
    }
}

int OpenAlVoice::sourceValue(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

bool OpenAlVoice::queueChunk() {
    const int channels = file->channelCount();
    std::vector<float> samples(static_cast<std::size_t>(CHUNK_SAMPLES) * channels);
    sf_count_t length = sf_readf_float(reader.get(), samples.data(), CHUNK_SAMPLES);
    // Fills the chunk across the seam: a clip of 20000 samples leaves 3616 for the third chunk,
    // and 4576 more come from its start. A clip shorter than a chunk goes round several times.
    while (isLoop && length < CHUNK_SAMPLES) {
        sf_seek(reader.get(), 0, SEEK_SET);
        const sf_count_t more = sf_readf_float(reader.get(), &samples[length * channels], CHUNK_SAMPLES - length);
        // A read that gives nothing even from the start would otherwise repeat forever.
        if (more <= 0) {
            break;
        }
        length += more;
    }
    if (length <= 0) {
        return false;
    }
    Chunk chunk{.length = static_cast<int>(length)};
    alGenBuffers(1, &chunk.buffer);
    alBufferData(chunk.buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(length * channels * sizeof(float)), file->sampleRate());
    alSourceQueueBuffers(source, 1, &chunk.buffer);
    chunks.push_back(chunk);
    // A short chunk is the last. When the clip ends exactly on a chunk, the next call reads
    // nothing and returns false instead.
    return length == CHUNK_SAMPLES;
}

void OpenAlVoice::dropChunk() {
    Chunk chunk = chunks.front();
    chunks.pop_front();
    alSourceUnqueueBuffers(source, 1, &chunk.buffer);
    alDeleteBuffers(1, &chunk.buffer);
    queueStart = (queueStart + chunk.length) % file->lengthInSamples();
}

} // namespace brackwell
