/*
 * Converts colours between float channels, bytes and hex text, and writes a colour or an alpha
 * into graphics. colorSceneObject and alphaSceneObject gather the graphics beneath a node,
 * inactive ones included, and pass each to colorRenderer or alphaRenderer. tint assigns the colour
 * itself and takes no layer mask.
 */
#include "common/scene/Colors.h"

#include "common/math/Numbers.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"

#include <algorithm>

namespace brackwell::Common {
namespace {

constexpr float FULL_BYTE = 255;

// The clamp keeps hexFromColor at two digits a channel. A channel of 0.5 gives 127.5, which rounds
// to 128, or 80 in hex.
int toByte(float channel) {
    return static_cast<int>(std::clamp(round(channel * FULL_BYTE), 0.0f, FULL_BYTE));
}

} // namespace

Color colorFromHex(std::string_view hex) {
    if (const auto color = Color::fromHex(hex)) {
        return *color;
    }
    Log::warning("Invalid hex string for color: {0}", hex);
    return {0.5f, 0.5f, 0.5f, 1};
}

std::string hexFromColor(Color color) {
    return fmt::format("{0:02X}{1:02X}{2:02X}{3:02X}", toByte(color.r), toByte(color.g), toByte(color.b),
                       toByte(color.a));
}

Color colorFromRGB(int r, int g, int b, int a) {
    // The ints become floats in the Vec4 before the division, so 51 gives 0.2 and not 0. Values
    // outside 0 to 255 aren't clamped.
    const Vec4 channels = Vec4(r, g, b, a) / FULL_BYTE;
    return {channels.x, channels.y, channels.z, channels.w};
}

Color setAlpha(Color color, float alpha) {
    return color.withAlpha(alpha);
}

void setAlpha(Graphic& graphic, float alpha) {
    graphic.setAlpha(alpha);
}

void colorSceneObject(Node* object, Color color, std::uint32_t ignoreMask) {
    if (!object) {
        Log::warning("Common.colorSceneObject(): the object is null.");
        return;
    }
    for (Graphic* graphic : object->getComponentsInChildren<Graphic>(true)) {
        // A mask of 0 shares no bit with any layer, so an image passes the test in colorRenderer.
        colorRenderer(*graphic, color, dynamic_cast<Image*>(graphic) ? 0 : ignoreMask);
    }
}

void colorRenderer(Graphic& renderer, Color color, std::uint32_t ignoreMask) {
    if ((Camera::maskOf(renderer.node().layer) & ignoreMask) == 0) {
        renderer.color = color;
    }
}

void alphaSceneObject(Node& object, float alpha) {
    for (Graphic* graphic : object.getComponentsInChildren<Graphic>(true)) {
        alphaRenderer(*graphic, alpha);
    }
}

void alphaRenderer(Graphic& renderer, float alpha) {
    renderer.setAlpha(alpha);
}

void tint(Node& object, Color color) {
    for (Graphic* graphic : object.getComponentsInChildren<Graphic>()) {
        graphic->color = color;
    }
}

} // namespace brackwell::Common
