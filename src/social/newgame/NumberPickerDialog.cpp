/*
 * Maps a slider onto the positions of a list, so that numbers with uneven gaps are still evenly
 * spaced under the player's finger. The slider changes only valueIndex, and both the label and the
 * OK button look the number up through it.
 */
#include "social/newgame/NumberPickerDialog.h"

#include "common/math/Numbers.h"
#include "common/text/Formatting.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/dialogs/Dialog.h"

namespace brackwell {

DESCRIBE(NumberPickerDialog) {
    BASE(DialogScript);
    FIELDS(headerLabel, valueLabel, iconImage, valueSlider);
    HANDLERS(onChangeValueSlider, okClicked, closeClicked);
}

void NumberPickerDialog::show(std::string headerText, std::vector<std::int64_t> values, Sprite iconSprite,
                              DialogCallback callback) {
    Dialog::addToQueue("Number Picker Dialog",
                       {{"headerText", headerText}, {"values", values}, {"iconSprite", iconSprite}, {"stack", true}},
                       std::move(callback));
}

void NumberPickerDialog::init() {
    values = arg("values", std::vector<std::int64_t>());
    // The slider runs over indices, not values: for {10, 50, 200} its maximum is 2.
    valueSlider->setMaxValue(values.empty() ? 0 : static_cast<float>(values.size() - 1));
    headerLabel->setText(arg("headerText", "Choose A Value"));
    iconImage->setSprite(arg("iconSprite", Sprite()));
    iconImage->setActive(static_cast<bool>(iconImage->sprite));
    refreshLabel();
}

void NumberPickerDialog::onChangeValueSlider(float value) {
    // Rounds to the nearest index, so 1.6 picks the third value. The slider must not go below 0,
    // because a negative number would wrap round in size_t.
    valueIndex = static_cast<size_t>(Common::roundToInt(value));
    refreshLabel();
}

void NumberPickerDialog::refreshLabel() {
    valueLabel->setText(values.empty() ? "" : Common::formatNumber(values.at(valueIndex)));
}

void NumberPickerDialog::okClicked() {
    // With an empty list, OK leaves "value" out, and the caller sees the same result as after a
    // cancel.
    if (!values.empty()) {
        args["value"] = values.at(valueIndex);
    }
    close();
}

void NumberPickerDialog::closeClicked() {
    close();
}

} // namespace brackwell
