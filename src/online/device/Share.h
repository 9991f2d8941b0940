// Shares a picture of the screen. Some objects are swapped in and out for the picture, which is stored as a JPEG file
// and handed to the device's share sheet. It is taken again only when the screen's content has changed.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Share : public Component {
public:
    static constexpr int MAX_WIDTH = 1000;
    static constexpr int JPEG_QUALITY = 75;

    // `data` is a key of what the screen shows. The two actions run just before and just after a picture is taken.
    void init(std::string data, std::string filename, Callback<void()> before = {}, Callback<void()> after = {});
    void shareClicked();

    std::string path() const;

private:
    DESCRIBED;

    void awake() override;
    Task<> shareScreenshot();
    bool takeScreenshot();
    void setIsPosing(bool isPosing);

    // Shown only in the picture.
    std::vector<Ref<Node>> shareObjects;
    // Left out of the picture.
    std::vector<Ref<Node>> hideShareObjects;

    std::string screenshotData;
    std::string lastScreenshotData;
    std::string screenshotFilename;
    Callback<void()> preScreenshotCallback;
    Callback<void()> postScreenshotCallback;
};

} // namespace brackwell
