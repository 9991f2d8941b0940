/*
 * Opens the device, agrees on a format, maps the driver's buffers and queues them, all in play().
 * Each takeFrame() then borrows one filled buffer, unpacks it into the caller's bitmap and queues
 * it again. An open descriptor is what counts as playing, so any failure goes through stop(),
 * which closes it, and a later play() starts from the beginning.
 */
#include "platform/desktop/V4l2Feed.h"

#include "platform/Platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>

#include <cerrno>

namespace brackwell {
namespace {

// Enough to read a code, and little enough to search every frame.
constexpr std::uint32_t WANTED_WIDTH = 640;
constexpr std::uint32_t WANTED_HEIGHT = 480;
// While one buffer is being unpacked, the driver has the others to fill.
constexpr std::uint32_t BUFFER_COUNT = 3;

template <class Argument>
bool control(const FileDescriptor& device, unsigned long request, Argument& argument) {
    // A call that a signal interrupts is made again. Other failures leave errno for the caller,
    // and takeFrame() reads it.
    return TEMP_FAILURE_RETRY(ioctl(device.get(), request, &argument)) == 0;
}

v4l2_buffer describeBuffer(std::uint32_t index = 0) {
    return {.index = index, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
}

} // namespace

void V4l2Feed::Unmapper::operator()(char* start) const {
    munmap(start, length);
}

void V4l2Feed::play() {
    if (isPlaying()) {
        return;
    }
    // Non-blocking, so that takeFrame() returns at once when no frame is ready.
    device = FileDescriptor(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (device.isOpen() && chooseFormat() && startStreaming()) {
        return;
    }
    stop();
    // The scanner tries again on every frame, in case another program lets go of the camera.
    if (!std::exchange(didWarn, true)) {
        Platform::warn("Camera: couldn't start " + path);
    }
}

bool V4l2Feed::chooseFormat() {
    // YUYV goes first, as it needs a pixel conversion where Motion JPEG needs a decode for every
    // frame.
    for (const std::uint32_t wanted : {V4L2_PIX_FMT_YUYV, V4L2_PIX_FMT_MJPEG}) {
        v4l2_format request{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
        v4l2_pix_format& pixels = request.fmt.pix;
        pixels = {.width = WANTED_WIDTH, .height = WANTED_HEIGHT, .pixelformat = wanted};
        // The driver answers with the nearest that it has.
        if (control(device, VIDIOC_S_FMT, request) && pixels.pixelformat == wanted) {
            // The size and row length are the driver's answer, which may differ from what was
            // asked, and unpack() must go by them.
            format = {wanted == V4L2_PIX_FMT_MJPEG, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                      static_cast<int>(pixels.bytesperline)};
            return true;
        }
    }
    return false;
}

bool V4l2Feed::startStreaming() {
    v4l2_requestbuffers request{.count = BUFFER_COUNT, .type = V4L2_BUF_TYPE_VIDEO_CAPTURE, .memory = V4L2_MEMORY_MMAP};
    if (!control(device, VIDIOC_REQBUFS, request)) {
        return false;
    }
    // The driver may grant another number of buffers than was asked, and has written it into
    // count.
    for (std::uint32_t index = 0; index < request.count; ++index) {
        v4l2_buffer buffer = describeBuffer(index);
        if (!control(device, VIDIOC_QUERYBUF, buffer)) {
            return false;
        }
        void* start = mmap(nullptr, buffer.length, PROT_READ, MAP_SHARED, device.get(), buffer.m.offset);
        if (start == MAP_FAILED) {
            return false;
        }
        // Owned from here on, so a failure further down is unmapped by stop(). The list starts
        // empty and grows in index order, which lets takeFrame() look a buffer up by the driver's
        // index.
        buffers.emplace_back(static_cast<char*>(start), Unmapper{buffer.length});
        if (!control(device, VIDIOC_QBUF, buffer)) {
            return false;
        }
    }
    return control(device, VIDIOC_STREAMON, request.type);
}

void V4l2Feed::stop() {
    buffers.clear();
    device = FileDescriptor();
}

bool V4l2Feed::takeFrame(Bitmap& frame) {
    if (!isPlaying()) {
        return false;
    }
    v4l2_buffer buffer = describeBuffer();
    if (!control(device, VIDIOC_DQBUF, buffer)) {
        // EAGAIN means that no frame is ready yet. Any other error, as when the camera is
        // unplugged, ends the stream.
        if (errno != EAGAIN) {
            stop();
        }
        return false;
    }
    // The pixels are unpacked before the buffer is queued again, since the driver may overwrite it
    // from then on. A damaged frame's buffer goes back as well, or the driver would run out.
    const bool isWhole = (buffer.flags & V4L2_BUF_FLAG_ERROR) == 0 &&
                         unpack({buffers.at(buffer.index).get(), buffer.bytesused}, format, frame);
    if (!control(device, VIDIOC_QBUF, buffer)) {
        stop();
    }
    return isWhole;
}

bool V4l2Feed::unpack(std::string_view bytes, const Format& format, Bitmap& frame) {
    if (format.isJpeg) {
        // A failed decode leaves the caller's bitmap empty.
        frame = Bitmap::decode(bytes).value_or(Bitmap());
        return !frame.isEmpty();
    }
    // Rows may be padded, so the length is reckoned from bytesPerRow: 1280 bytes by 480 rows need
    // 614400. A shorter frame would have the conversion read past its end.
    if (bytes.size() < static_cast<std::size_t>(format.bytesPerRow) * format.height) {
        return false;
    }
    // A bitmap of the right size is used again, which spares an allocation for each frame.
    if (frame.width != format.width || frame.height != format.height) {
        frame = Bitmap::blank(format.width, format.height);
    }
    return SDL_ConvertPixels(frame.width, frame.height, SDL_PIXELFORMAT_YUY2, bytes.data(), format.bytesPerRow,
                             SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), frame.width * Bitmap::BYTES_PER_PIXEL) == 0;
}

} // namespace brackwell
