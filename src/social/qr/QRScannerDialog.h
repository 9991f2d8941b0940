// Shows a player's friend code. With the current player's own it also reads somebody else's, through the camera or from
// a picture: the result "scannedText" is what was read, and is missing when nothing was.
#pragma once

#include "platform/DeviceCamera.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class BitmapTexture;
class Button;
class Friend;
class Label;
class PickedImageRenderTextureSetup;
class RawImage;
class Texture;

class QRScannerDialog : public DialogScript {
public:
    static void showDialog(std::shared_ptr<Friend> shownPlayer, DialogCallback callback = {});

    void scanChoiceClicked();
    void pickFromGalleryClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void update() override;
    void onDestroy() override;

    Task<> askCameraAccess();
    void updateScanner();
    void showFrame();
    void pickFromGalleryCallback(std::shared_ptr<Texture> picture);
    Task<> scanPickedImage(std::shared_ptr<Texture> picture);
    void acceptScannedText(std::string text);

    Ref<RawImage> qrCodeImage;
    Ref<Label> playerNameLabel;
    Ref<Node> scanOptions;
    Ref<Node> choiceMode;
    Ref<Button> scanButton;
    Ref<Node> scanMode;
    // Square: it is scaled to the shape of the camera's frames.
    Ref<RawImage> readerImage;
    std::string pickedImageRenderTextureTemplate;

    Ref<PickedImageRenderTextureSetup> pickedImageRenderTextureSetup;
    std::unique_ptr<CameraFeed> cameraFeed;
    std::shared_ptr<BitmapTexture> camTexture;
    Bitmap pixelData;
    bool hasCameraAccess = false;
};

} // namespace brackwell
