/*
 * Feeds share the camera's one picture slot: the first playing feed to ask takes the picture and
 * leaves the slot empty for the others. Each feed refers to its camera, which must outlive it.
 */
#include "platform/headless/HeadlessCamera.h"

#include <utility>

namespace brackwell {

class HeadlessCamera::Feed : public CameraFeed {
public:
    explicit Feed(HeadlessCamera& camera) : camera(camera) {}
    ~Feed() override { camera.playingFeeds -= playing ? 1 : 0; }

    // Exchanging the flag makes a repeated play() count once, so the destructor's single
    // subtraction keeps isOn() right.
    void play() override { camera.playingFeeds += std::exchange(playing, true) ? 0 : 1; }
    bool isPlaying() const override { return playing; }

    bool takeFrame(Bitmap& frame) override {
        if (!playing || camera.nextFrame.isEmpty()) {
            return false;
        }
        frame = std::exchange(camera.nextFrame, {});
        return true;
    }

private:
    HeadlessCamera& camera;
    bool playing = false;
};

std::unique_ptr<CameraFeed> HeadlessCamera::createFeed() {
    return std::make_unique<Feed>(*this);
}

} // namespace brackwell
