/*
 * Opens a clip's file once to learn its format and anew for each reader, so that readers don't
 * share a position.
 */
#include "platform/desktop/SoundFile.h"

namespace brackwell {

std::shared_ptr<SoundFile> SoundFile::find(const std::string& path) {
    SF_INFO info{};
    const Reader reader(sf_open(path.c_str(), SFM_READ, &info));
    if (!reader || info.frames <= 0 || info.channels > 2) {
        return nullptr;
    }
    return std::make_shared<SoundFile>(path, info);
}

SoundFile::Reader SoundFile::open() const {
    SF_INFO found{};
    Reader reader(sf_open(path.c_str(), SFM_READ, &found));
    // A reader with another channel count is closed on return, since its samples would not fit
    // buffers laid out for channelCount().
    return found.channels == info.channels ? std::move(reader) : nullptr;
}

} // namespace brackwell
