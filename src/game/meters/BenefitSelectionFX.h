// The highlight that shows which books a dragged benefit would remove. It follows the book under the finger along one
// axis or both, and is hidden while the finger is off the board.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace brackwell {

class Block;

class BenefitSelectionFX : public Component {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    void show() { isShowing = true; }
    void hide();

private:
    DESCRIBED;

    void update() override;
    void onDestroy() override;
    void showPictures(bool isShown) const;
    void moveTo(const Block& block) const;

    Direction movementDirection = Direction::NONE;
    // They move together, and may lie anywhere in the scene.
    std::vector<Ref<Node>> fxLayerObjects;
    Ref<Block> lastPointedAt;
    bool isShowing = true;
};
NAME_ENUM(BenefitSelectionFX::Direction, NONE, HORIZONTAL, VERTICAL, BOTH);

} // namespace brackwell
