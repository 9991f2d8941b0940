// The picture of the trash: its lid opens for a tile that is on its way, and slams shut on it.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class Animator;
class Game;
class LetterTile;

class TrashCan : public Component {
public:
    static TrashCan& of(const Game& game);

    void setIsOpen(bool value);
    // Shows the tile dropping in. Destroying it is the caller's job.
    void swallow(const LetterTile& tile);

private:
    DESCRIBED;

    Ref<Animator> animator;
    // Where a tile disappears, behind the front of the can.
    Ref<Node> inside;

    bool isOpen = false;
};

} // namespace brackwell
