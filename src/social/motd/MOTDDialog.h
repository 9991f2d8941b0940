// Shows a message of the day: a text, perhaps a picture, and one button that runs the message's action.
#pragma once

#include "presentation/dialogs/DialogScript.h"
#include "social/motd/MOTDInfo.h"

namespace brackwell {

class BitmapTexture;
class Label;
class RawImage;

class MOTDDialog : public DialogScript {
public:
    using Images = std::map<std::string, std::shared_ptr<BitmapTexture>>;

    // What the last call of showAtStartup chose: at most one.
    static inline std::vector<MOTDInfoPtr> infos;

    // Shows the most urgent of the reply's messages that are due. Call it with the curtain down: it fetches the picture
    // behind that, and then hides it once.
    static void showAtStartup(const JSON& reply);
    // Without pictures, which are by address, it only hides the curtain.
    static void showAfterLoading(std::optional<Images> images);
    static void show(MOTDInfoPtr motdInfo);
    static std::string getBaseImageUrl();

    void buttonClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void onDestroy() override;

    Ref<Label> messageLabel;
    Ref<Label> buttonLabel;
    Ref<RawImage> picture;
    Ref<Node> pictureFrame;
    MOTDInfoPtr motdInfo;
};

} // namespace brackwell
