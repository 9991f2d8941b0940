// Lets the player pick one picture from the device's gallery, and waits for the outcome while the game goes on. The
// scene holds one.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Texture;

class ImageGalleryPicker : public Component {
public:
    // The picture is null when the player cancelled or the pick failed.
    using ChooseImageCallback = Callback<void(std::shared_ptr<Texture> picture)>;

    static inline Ref<ImageGalleryPicker> instance;

    static void pick(ChooseImageCallback callback);

private:
    DESCRIBED;

    void awake() override;
    void update() override;
    void finish(std::shared_ptr<Texture> picture);

    ChooseImageCallback chooseImageCallback;
};

} // namespace brackwell
