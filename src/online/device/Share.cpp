/*
 * A click starts shareScreenshot, a coroutine that poses the objects, waits for the end of the
 * frame, stores the picture, restores the screen and opens the share sheet. While the data key is
 * unchanged and the file still exists, it goes straight to the share sheet. init must supply the
 * key, the file name and the actions before the first click.
 */
#include "online/device/Share.h"

#include "common/scene/SceneObjects.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Describe.h"
#include "engine/ui/LayoutPass.h"
#include "online/Screens.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"
#include "presentation/dialogs/AlertDialog.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace brackwell {

NAME_ENUM(ShareSheet::Result, UNKNOWN, SHARED, NOT_SHARED);

DESCRIBE(Share) {
    FIELDS(shareObjects, hideShareObjects);
    HANDLERS(shareClicked);
}

void Share::awake() {
    Common::setActive(shareObjects, false);
}

// lastScreenshotData is left alone, so a second call with the same data and file name can reuse
// the stored picture.
void Share::init(std::string data, std::string filename, Callback<void()> before, Callback<void()> after) {
    screenshotData = std::move(data);
    screenshotFilename = std::move(filename);
    preScreenshotCallback = std::move(before);
    postScreenshotCallback = std::move(after);
    setActive(true);
    setIsPosing(false);
}

std::string Share::path() const {
    return fmt::format("{0}/{1}", Platform::cacheFolder(), screenshotFilename);
}

void Share::shareClicked() {
    shareScreenshot();
}

Task<> Share::shareScreenshot() {
    std::error_code unreadable;
    // An empty last key means that no picture has been stored or that the last attempt failed. The
    // file is checked too, since a cache folder can be emptied while the app runs; an error in
    // that check counts as no file.
    if (lastScreenshotData.empty() || screenshotData != lastScreenshotData ||
        !std::filesystem::is_regular_file(path(), unreadable)) {
        preScreenshotCallback();
        Screens::landFlyingIcons();
        setIsPosing(true);
        co_await endOfFrame();

        const bool didWrite = takeScreenshot();
        // The screen is restored before the outcome is looked at, so a failed write leaves no
        // posed objects behind and the second action still runs.
        setIsPosing(false);
        // Emptied on failure, so the next click takes a new picture instead of sharing a file that
        // may be incomplete.
        lastScreenshotData = didWrite ? screenshotData : "";
        postScreenshotCallback();
        if (!didWrite) {
            Log::warning("Share.shareScreenshot: couldn't write {0}", path());
            AlertDialog::showAlert("The picture couldn't be saved, so there is nothing to share.", "Unable to Share");
            co_return;
        }
    }
    // Captures a copy of the path and not the component, so the callback still logs the shared
    // file if init has since changed the name.
    const auto shareCallback = [file = path()](ShareSheet::Result result, const std::string& target) {
        Log::info("Share result: {0} - {1}. Path: {2}", enumName(result), target, file);
    };
    Platform::service<ShareSheet>().shareFile(path(), shareCallback);
}

bool Share::takeScreenshot() {
    // Objects just made active for the pose may not have been laid out yet, so this comes before
    // the capture.
    LayoutPass::run();
    Bitmap picture = Renderer::capture();
    // Wider pictures shrink in proportion, with the height rounded to the nearest pixel: 1080 x
    // 2340 becomes 1000 x 2167. Narrower ones keep their size.
    if (picture.width > MAX_WIDTH) {
        const float scale = float{MAX_WIDTH} / static_cast<float>(picture.width);
        const float height = std::floor(scale * static_cast<float>(picture.height) + 0.5f);
        picture = picture.resized(MAX_WIDTH, static_cast<int>(height));
    }
    const std::string bytes = picture.encodeJpeg(JPEG_QUALITY);
    std::error_code ignored;
    std::filesystem::create_directories(Platform::cacheFolder(), ignored);
    // Flushed before the state is read, so that a write error still waiting in the buffer counts.
    // A folder that couldn't be made shows up here as well, when the file fails to open.
    return !bytes.empty() && (std::ofstream(path(), std::ios::binary) << bytes).flush().good();
}

void Share::setIsPosing(bool isPosing) {
    Common::setActive(shareObjects, isPosing);
    Common::setActive(hideShareObjects, !isPosing);
}

} // namespace brackwell
