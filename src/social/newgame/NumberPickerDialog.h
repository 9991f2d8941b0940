// Lets the player pick one of a list of numbers with a slider. The result "value" is an int64_t, and is missing when
// the player cancelled.
#pragma once

#include "engine/render/Sprite.h"
#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;
class Slider;

class NumberPickerDialog : public DialogScript {
public:
    static void show(std::string headerText, std::vector<std::int64_t> values, Sprite iconSprite,
                     DialogCallback callback);

    void onChangeValueSlider(float value);
    void okClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void refreshLabel();

    Ref<Label> headerLabel;
    Ref<Label> valueLabel;
    Ref<Image> iconImage;
    Ref<Slider> valueSlider;

    std::vector<std::int64_t> values;
    size_t valueIndex = 0;
};

} // namespace brackwell
