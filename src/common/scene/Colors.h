// Turns colours into text and back, and colours or fades whole trees of graphics.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>

namespace brackwell {

class Graphic;
class Node;

namespace Common {

// RGB, RGBA, RRGGBB or RRGGBBAA, without a "#". Anything else gives grey, with a warning.
Color colorFromHex(std::string_view hex);
// RRGGBBAA in upper case.
std::string hexFromColor(Color color);
Color colorFromRGB(int r, int g, int b, int a = 255);

Color setAlpha(Color color, float alpha);
void setAlpha(Graphic& graphic, float alpha);

// `ignoreMask` has a bit for each render layer to leave alone. colorSceneObject colours images whatever their layer.
void colorSceneObject(Node* object, Color color, std::uint32_t ignoreMask = 0);
void colorRenderer(Graphic& renderer, Color color, std::uint32_t ignoreMask = 0);
void alphaSceneObject(Node& object, float alpha);
void alphaRenderer(Graphic& renderer, float alpha);
// Unlike the two operations on whole objects above, leaves out what is switched off.
void tint(Node& object, Color color);

} // namespace Common
} // namespace brackwell
