// A tile with one letter. The player drags it between the two racks, onto the trash, or onto the wild meter to change
// its letter.
#pragma once

#include "engine/core/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "game/letters/TileBase.h"

namespace brackwell {

class HitArea;
class Image;
class Label;
class Letter;
class ParticleSystem;

class LetterTile : public TileBase, public DragHandler, public PointerEnterHandler, public PointerExitHandler {
public:
    // How much nearer to the viewer than the game screen a dragged tile is.
    static constexpr float DRAG_Z_DIFF = 50;

    static inline Ref<LetterTile> dragged;
    static inline Ref<LetterTile> pointingAt;

    // True when `a` is worth fewer points.
    static bool sortByPoints(const LetterTile* a, const LetterTile* b) { return a->points() < b->points(); }

    const Letter* letter() const { return shownLetter; }
    void setLetter(const Letter* value);
    int points() const;

    bool isWild() const { return wild; }
    // The tile stays wild for the rest of its life. The letters in play are the caller's to keep.
    const Letter* setWild(std::string_view newLetterText, bool doSound, bool doParticles);

    bool isDraggable() const { return draggable; }
    // Without `doTint`, a tile that is being locked keeps its look.
    void setIsDraggable(bool newValue, bool doTint);

    // A fast flight to the slot that it belongs to.
    void returnToSlot();
    void trashTile();

private:
    DESCRIBED;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;

    void refreshLook();
    void defineDragOver(const Node* object);
    bool determineHoverRack(Rack& candidate, const Node& object);
    void dropOnWildButton();
    void dropOnRack();
    bool slideTiles();

    Ref<Image> tileRenderer;
    Ref<HitArea> boxCollider;
    Ref<Label> letterLabel;
    Ref<Label> pointLabel;
    Ref<ParticleSystem> wildParticles;
    Sprite draggableSprite;
    Sprite lockedSprite;
    Sprite wildSprite;
    Color lockedWildTint;
    Color wildLetterColor;
    // Over the trash or the wild meter it shrinks, so as not to hide them.
    float dragScale = 1;
    float dragScaleOverTarget = 1;

    const Letter* shownLetter = nullptr;
    bool wild = false;
    bool draggable = true;
    bool looksLocked = false;

    Ref<Rack> hoverRack;
    int hoverRackSlot = -1;
    Ref<LetterTile> hoverTile;
    bool isOverTrash = false;
    bool isOverExchangeTile = false;
};

} // namespace brackwell
