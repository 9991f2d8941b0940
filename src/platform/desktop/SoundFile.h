// A clip that lies in a file, and the reading of its samples.
#pragma once

#include "platform/Audio.h"

#include <sndfile.h>

namespace brackwell {

class SoundFile : public AudioClip {
public:
    struct Close {
        void operator()(SNDFILE* file) const { sf_close(file); }
    };
    using Reader = std::unique_ptr<SNDFILE, Close>;

    // Null unless the file holds mono or stereo sound.
    static std::shared_ptr<SoundFile> find(const std::string& path);

    SoundFile(std::string path, const SF_INFO& info) : path(std::move(path)), info(info) {}

    int lengthInSamples() const override { return static_cast<int>(info.frames); }
    int sampleRate() const override { return info.samplerate; }
    int channelCount() const { return info.channels; }

    // Null when the file has gone or changed.
    Reader open() const;

private:
    std::string path;
    SF_INFO info;
};

} // namespace brackwell
