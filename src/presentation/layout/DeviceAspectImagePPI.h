// Sets, by the shape of the screen, how many pixels of a sliced image's border go to a canvas unit.
#pragma once

#include "presentation/layout/DeviceAspectBaseFloat.h"

namespace brackwell {

class Image;

class DeviceAspectImagePPI : public DeviceAspectBaseFloat {
public:
    Ref<Image> image;

    void refresh() override;
};

} // namespace brackwell
