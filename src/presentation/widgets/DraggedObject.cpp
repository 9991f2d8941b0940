#include "presentation/widgets/DraggedObject.h"

#include "common/scene/ScreenPositions.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"

namespace brackwell {

DESCRIBE(DraggedObject) {
    FIELDS(dragOffset);
}

void DraggedObject::show() {
    update();
    setActive(true);
}

void DraggedObject::hide() {
    setActive(false);
}

// By way of the world, so that the parent need not lie at the centre of the canvas.
void DraggedObject::update() {
    const Vec2 point =
        Common::uiPositionOfScreen(Input::pointerPosition(), nullptr, Scene::root(), dragOffset.x, dragOffset.y);
    node().setLocalPosition({Vec2(node().parent()->worldToLocal({point, 0})), 0});
}

} // namespace brackwell
