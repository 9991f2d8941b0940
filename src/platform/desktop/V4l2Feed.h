// Streams frames from one Video4Linux device, through buffers that are mapped from its driver. It takes YUYV or
// Motion JPEG, one of which every webcam offers.
#pragma once

#include "platform/DeviceCamera.h"
#include "platform/desktop/FileDescriptor.h"

namespace brackwell {

class V4l2Feed : public CameraFeed {
public:
    struct Format {
        bool isJpeg = false;
        int width = 0;
        int height = 0;
        int bytesPerRow = 0;
    };

    explicit V4l2Feed(std::string devicePath) : path(std::move(devicePath)) {}

    void play() override;
    bool isPlaying() const override { return device.isOpen(); }
    bool takeFrame(Bitmap& frame) override;

    // False for a frame that is cut short or damaged.
    static bool unpack(std::string_view bytes, const Format& format, Bitmap& frame);

private:
    struct Unmapper {
        std::size_t length;
        void operator()(char* start) const;
    };

    bool chooseFormat();
    bool startStreaming();
    void stop();

    std::string path;
    FileDescriptor device;
    std::vector<std::unique_ptr<char, Unmapper>> buffers;
    Format format;
    bool didWarn = false;
};

} // namespace brackwell
