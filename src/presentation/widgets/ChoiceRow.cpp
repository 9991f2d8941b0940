/*
 * Numbers the buttons beneath the node on awake. A tap makes the tapped button uninteractable and
 * the others interactable, and then raises onChosen with its number.
 */
#include "presentation/widgets/ChoiceRow.h"

#include "engine/templates/Describe.h"
#include "engine/ui/Button.h"

namespace brackwell {

DESCRIBE(ChoiceRow) {
    FIELDS(onChosen);
}

void ChoiceRow::awake() {
    int index = 0;
    for (Button* button : node().getComponentsInChildren<Button>(true)) {
        button->onClick.add({this, [this, index] {
                                 select(index);
                                 onChosen(index);
                             }});
        ++index;
    }
}

// An index that no button has, such as NONE, leaves all of them interactable.
void ChoiceRow::select(int index) {
    chosenIndex = index;
    int place = 0;
    for (Button* button : node().getComponentsInChildren<Button>(true)) {
        button->setInteractable(place++ != index);
    }
}

} // namespace brackwell
