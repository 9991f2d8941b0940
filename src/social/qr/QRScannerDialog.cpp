/*
 * Draws a player's code and, if that player is the current one, turns a camera frame or a gallery
 * picture into text. Both routes meet at QRCode::decodePixelData: a non-empty text is stored in
 * args and closes the dialog. The camera route goes from the button through a permission check to
 * a feed, which update() then polls. The gallery route goes through a callback and a routine that
 * lets the picture be drawn before its pixels are copied. The existence of cameraFeed is what
 * marks scanning as started.
 */
#include "social/qr/QRScannerDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RawImage.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "online/api/APIManager.h"
#include "online/api/GameEnv.h"
#include "online/player/Friend.h"
#include "platform/Platform.h"
#include "presentation/dialogs/AlertDialog.h"
#include "presentation/dialogs/Dialog.h"
#include "presentation/sound/Sound.h"
#include "social/qr/ImageGalleryPicker.h"
#include "social/qr/PickedImageRenderTextureSetup.h"
#include "social/qr/QRCode.h"

namespace brackwell {
namespace {

constexpr float PERMISSION_SECONDS = 0.5f;
constexpr int RENDER_FRAMES = 2;

DeviceCamera& camera() {
    return Platform::service<DeviceCamera>();
}

std::string moment() {
    return fmt::format("frame={0}, time={1}", Time::frameCount(), Time::realTime());
}

} // namespace

DESCRIBE(QRScannerDialog) {
    BASE(DialogScript);
    FIELDS(qrCodeImage, playerNameLabel, scanOptions, choiceMode, scanButton, scanMode, readerImage);
    FIELDS(pickedImageRenderTextureTemplate);
    HANDLERS(scanChoiceClicked, pickFromGalleryClicked, closeClicked);
}

void QRScannerDialog::showDialog(FriendPtr shownPlayer, DialogCallback callback) {
    Dialog::addToQueue("QR Scanner Dialog", {{"friend", shownPlayer}, {"stack", true}}, std::move(callback));
}

void QRScannerDialog::init() {
    choiceMode->setActive(true);
    scanMode->setActive(false);
    const FriendPtr player = arg("friend", FriendPtr());
    qrCodeImage->texture = QRCode::generateQRTexture(player->playerId);
    playerNameLabel->setText(player->name());

    // Compares the pointers and not the ids, so scanning is offered only for the very object held
    // in Friend::currentPlayer.
    const bool canScan = player == Friend::currentPlayer;
    scanOptions->setActive(canScan);
    // Past this point everything serves scanning. For another player the setup stays null, which
    // is why onDestroy() tests it.
    if (!canScan) {
        return;
    }
    pickedImageRenderTextureSetup =
        Templates::instantiate<PickedImageRenderTextureSetup>(pickedImageRenderTextureTemplate, Scene::root());
    pickedImageRenderTextureSetup->init();
    scanButton->setInteractable(camera().isPresent());
    hasCameraAccess = camera().hasPermission();
}

void QRScannerDialog::onDestroy() {
    DialogScript::onDestroy();
    if (pickedImageRenderTextureSetup) {
        // It was created under Scene::root() and not under this dialog, so it has to be destroyed
        // by hand.
        pickedImageRenderTextureSetup->node().destroy();
    }
    cameraFeed.reset();
}

void QRScannerDialog::scanChoiceClicked() {
    // Without access the press only starts the request; askCameraAccess() comes back here once the
    // flag is set.
    if (!hasCameraAccess) {
        startRoutine(askCameraAccess());
        return;
    }
    // Two presses during the permission wait start two routines, and both may end up here. The
    // second finds the feed and leaves it alone.
    if (cameraFeed) {
        return;
    }
    Log::info("about to turn on camera: {0}", moment());
    cameraFeed = camera().createFeed();
    cameraFeed->play();
    choiceMode->setActive(false);
    scanMode->setActive(true);
}

// A player who takes longer over the system's question presses the button again.
Task<> QRScannerDialog::askCameraAccess() {
    Log::info("requesting permission: {0}", moment());
    camera().requestPermission();
    // The answer is looked up once, after this wait. If it comes later, the next press still finds
    // the flag false and goes through the request and the wait again before the camera starts.
    co_await waitSeconds(PERMISSION_SECONDS);
    hasCameraAccess = camera().hasPermission();
    Log::info("after requesting permission: {0}, has permission? {1}", moment(), hasCameraAccess);
    if (hasCameraAccess) {
        Log::info("after waiting 1/2 second before turning on camera: {0}", moment());
        scanChoiceClicked();
    }
}

void QRScannerDialog::update() {
    // Once the dialog is closing, a code still in view must not be accepted a second time.
    if (cameraFeed && !isClosing) {
        updateScanner();
    }
}

void QRScannerDialog::updateScanner() {
    if (!cameraFeed->isPlaying()) {
        cameraFeed->play();
    }
    if (!cameraFeed->takeFrame(pixelData)) {
        return;
    }
    showFrame();
    if (std::string text = QRCode::decodePixelData(pixelData); !text.empty()) {
        acceptScannedText(std::move(text));
    }
}

void QRScannerDialog::showFrame() {
    // The first frame creates the texture and hands it to the view; later frames only refill it.
    if (camTexture) {
        camTexture->setBitmap(pixelData);
    } else {
        camTexture = std::make_shared<BitmapTexture>(pixelData);
        readerImage->texture = camTexture;
    }
    const Vec2 shape(pixelData.width, pixelData.height);
    Node& view = readerImage->node();
    // The longer side keeps scale 1 and the other shrinks in proportion: a frame of 640 by 480
    // gives 1 by 0.75.
    view.setLocalScale(Vec3(shape / std::max(shape.x, shape.y), 1));
    view.setLocalEulerAngles({0, cameraFeed->isVerticallyMirrored() ? 180 : 0, -cameraFeed->rotationAngle()});
}

void QRScannerDialog::pickFromGalleryClicked() {
    ImageGalleryPicker::pick({this, &QRScannerDialog::pickFromGalleryCallback});
}

void QRScannerDialog::pickFromGalleryCallback(std::shared_ptr<Texture> picture) {
    if (picture) {
        scanPickedImage(std::move(picture));
    } else {
        Log::info("Picked texture is null");
    }
}

Task<> QRScannerDialog::scanPickedImage(std::shared_ptr<Texture> picture) {
    pickedImageRenderTextureSetup->show(std::move(picture));
    co_await waitFrames(RENDER_FRAMES);
    // The player may have closed the dialog during the wait.
    if (isClosing) {
        co_return;
    }
    if (std::string text = QRCode::decodePixelData(pickedImageRenderTextureSetup->copyPixels()); !text.empty()) {
        acceptScannedText(std::move(text));
    } else {
        // A camera frame that can't be read is simply followed by another, but a picture gets one
        // try, so the player is told.
        AlertDialog::showAlert("Couldn't read a QR code on the selected image.", "Didn't Read");
    }
}

void QRScannerDialog::acceptScannedText(std::string text) {
    // Stored before close(), so that the result is in place when the dialog ends.
    args["scannedText"] = std::move(text);
    Sound::play("QR Scanned");
    close();
}

// Somebody may just have scanned this code, and only the server knows.
void QRScannerDialog::closeClicked() {
    if (GameEnv::shouldBeAbleToReachServer()) {
        APIManager::checkEvents();
    }
    close();
}

} // namespace brackwell
