// One book on the board: its colour, its letter and its cell, and how it falls, slides and bursts. The grid makes,
// places and destroys books.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/board/BlockType.h"

namespace brackwell {

class Animator;
class Image;
class Label;
class Letter;
class Randomizer;

class Block final : public Component {
public:
    using BlockType = brackwell::BlockType;

    // Seconds for each unit of height.
    static constexpr float FALL_DURATION_FACTOR = 0.0005f;
    static constexpr float BOUNCE_DURATION = 0.3f;
    static constexpr float SLIDE_DURATION = 0.25f;

    // The book under the pointer.
    static inline Ref<Block> pointingAt;
    // How many books on the board carry a letter.
    static inline int letterBlocks = 0;

    static void initStatic(Node& blockParentObject, float blockSpacing);
    static void initForGameStart();
    static Block& createBlock(const Block& blockTemplate);
    static float getLocalPosition(int gridPos) { return static_cast<float>(gridPos) * gridPosMultiplier; }
    // How many books are sliding.
    static int globalSlidingCount() { return _slidingCount; }

    // Decides whether a new book carries a letter, and which.
    void randomize(Randomizer& rng, Randomizer& letterRng);
    void setLetter(const Letter* newLetter);
    bool matchesBlock(const Block* otherBlock) const { return otherBlock && otherBlock->type == type; }
    std::string ToString() const;

    void refreshColorBlind();
    void resetAnimation();
    void pauseAnimation();
    void resumeAnimation();

    float localPosX() const { return getLocalPosition(gridX); }
    float localPosY() const { return getLocalPosition(gridY); }
    // Puts the book where its fall begins.
    void setLocalPosition();
    Task<> fallIntoPlace(Callback<> finishCallback);
    // The curved path passes over a book that takes the straight one. Neither changes the book's cell.
    Task<> slideToSpecificPosition(bool isCurvedPath, int x, int y);
    Task<> slideToPosition(bool isCurvedPath) { return slideToSpecificPosition(isCurvedPath, gridX, gridY); }
    // For the grid alone.
    void destroyMe(bool doFX);

    BlockType type = BlockType::NONE;
    int spawnWeight = 1;
    const Letter* letter = nullptr;
    // Column 0 is the left one and row 0 the bottom one.
    int gridX = -1;
    int gridY = -1;

private:
    DESCRIBED;

    void squish(float x, float y, float duration);
    Task<> awaitSquish(float x, float y, float duration);
    static void playLandSound();

    static inline int _slidingCount = 0;
    static inline float gridPosMultiplier = 0;
    static inline int lastLandSoundFrame = 0;
    static inline Ref<Node> blockParent;

    Ref<Image> pictureRenderer;
    Sprite normalPicture;
    Sprite colorBlindPicture;
    // Absent on a book that never carries a letter. The plate is what the letter is written on.
    Ref<Label> letterMesh;
    Ref<Node> letterPlate;
    Ref<Node> pickFxTemplate;
    Ref<Animator> anim;
    Ref<Node> scaler;
    int slidingCalls = 0;
};

} // namespace brackwell
