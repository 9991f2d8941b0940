/*
 * Bridges the platform's picture chooser and a single stored callback. pick() opens the chooser,
 * update() polls it for an outcome, and finish() reports back for success, failure and cancelling
 * alike.
 */
#include "social/qr/ImageGalleryPicker.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/templates/Describe.h"
#include "platform/PictureChooser.h"
#include "platform/Platform.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/dialogs/PleaseWaitDialog.h"

namespace brackwell {

DESCRIBE(ImageGalleryPicker) {}

void ImageGalleryPicker::awake() {
    instance = this;
}

// The component must have been awake before this is called. There is room for one callback, so a
// second pick before the first has ended replaces it.
void ImageGalleryPicker::pick(ChooseImageCallback callback) {
    instance->chooseImageCallback = std::move(callback);
    Platform::service<PictureChooser>().open();
}

void ImageGalleryPicker::update() {
    std::optional<PictureChoice> choice = Platform::service<PictureChooser>().takeChoice();
    if (!choice) {
        return;
    }
    if (!choice->path.empty()) {
        Log::info("OnImageSelect Location : {0}", choice->path);
    }
    if (choice->picture) {
        Log::info("OnImageLoad Location : {0}", choice->path);
        finish(std::make_shared<BitmapTexture>(std::move(*choice->picture), Texture::Filter::MIPMAPPED));
        return;
    }
    // No picture and no error text means the player backed out, which is logged but not treated as
    // an error.
    if (choice->error.empty()) {
        Log::info("Image chooser cancelled");
    } else {
        Log::error("{0}", choice->error);
    }
    finish(nullptr);
}

void ImageGalleryPicker::finish(std::shared_ptr<Texture> picture) {
    if (auto* busy = dynamic_cast<PleaseWaitDialog*>(Dialog::currentDialog())) {
        Log::info("Closing Please Wait Dialog");
        busy->close();
    }
    // The member is emptied before the callback runs, so the callback may call pick() again
    // without its new callback being wiped.
    std::exchange(chooseImageCallback, {})(std::move(picture));
}

} // namespace brackwell
