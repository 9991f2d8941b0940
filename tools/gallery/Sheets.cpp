/*
 * Joins pictures into one sheet on a grey ground. arrange() works out all the corners first and
 * pastes afterwards, because the size of the sheet is known only then. contactSheet() makes a card
 * of each picture, with its caption lettered by a running engine, and hands the cards to
 * arrange().
 */
#include "gallery/Sheets.h"

#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "harness/Harness.h"

#include <algorithm>

namespace brackwell::Sheets {
namespace {

constexpr int GAP = 12;
constexpr int CONTACT_COLUMNS = 7;
constexpr int CAPTION_HEIGHT = 30;
// The same grey as #ebebeb in CAPTION, so that captions blend into the sheet. Change both
// together.
constexpr std::uint8_t PAPER_GREY = 235;

constexpr const char* CAPTION = R"(
<Canvas>
  <Image anchor="fill" color="#ebebeb"/>
  <Label anchor="fill-top" height="120" fontSize="70" color="#202020"/>
</Canvas>)";

} // namespace

Bitmap arrange(const std::vector<Bitmap>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    std::vector<IVec2> corners;
    // The size of the sheet so far, closing gap included. With no pictures it stays 12 by 12.
    IVec2 extent(GAP);
    IVec2 next(GAP);
    for (int index = 0; index < count; ++index) {
        if (index % columns == 0) {
            // A row starts below everything placed so far. Pictures of 100x50 and 100x80 go to
            // 12,12 and 124,12 and make the extent 236,104, so the next row starts at 12,104.
            next = {GAP, extent.y};
        }
        corners.push_back(next);
        extent = glm::max(extent, next + IVec2(pictures[index].width, pictures[index].height) + GAP);
        next.x += pictures[index].width + GAP;
    }
    Bitmap sheet = Bitmap::blank(extent.x, extent.y);
    for (std::size_t byte = 0; byte < sheet.pixels.size(); ++byte) {
        sheet.pixels[byte] = (byte + 1) % Bitmap::BYTES_PER_PIXEL == 0 ? UINT8_MAX : PAPER_GREY;
    }
    for (int index = 0; index < count; ++index) {
        sheet.paste(pictures[index], corners[index].x, corners[index].y);
    }
    return sheet;
}

Bitmap contactSheet(const std::vector<Captioned>& pictures) {
    const int width = PlatformOptions::DEFAULT_WIDTH / 2;
    const int height = PlatformOptions::DEFAULT_HEIGHT / 2;
    Harness letterer({.width = width, .height = height + CAPTION_HEIGHT});
    auto* label = Templates::instantiateXml(CAPTION, Scene::root())->getComponentInChildren<Label>();

    std::vector<Bitmap> cards;
    for (const auto& [caption, picture] : pictures) {
        label->setLiteralText(caption);
        // The new text is in the screenshot only once a frame has run.
        letterer.step();
        cards.push_back(Harness::screenshot());
        cards.back().paste(picture.resized(width, height), 0, CAPTION_HEIGHT);
    }
    return arrange(cards, CONTACT_COLUMNS);
}

} // namespace brackwell::Sheets
