/*
 * Takes a book from its template to its destruction: it is cloned, given a letter by chance,
 * placed above its cell, dropped with a bounce, slid to new cells and finally destroyed. The grid
 * writes gridX and gridY, and positions and movements are worked out from those. Two counts are
 * shared by all books, one of lettered books and one of sliding books. destroyMe takes a book out
 * of both, so a book removed in another way could leave them too high.
 */
#include "game/board/Block.h"

#include "common/random/Random.h"
#include "common/random/Randomizer.h"
#include "common/scene/TransformExt.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/templates/Describe.h"
#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/letters/Letter.h"
#include "online/player/PlayerData.h"
#include "online/player/Settings.h"
#include "presentation/sound/Sound.h"

namespace brackwell {
namespace {

// Out of 100, the chance of a letter on a board without any, and what each letter on the board takes off it.
constexpr int LETTER_CHANCE = 85;
// With 5 letters on the board the limit is 85 - 5 * 8 = 45. From 11 letters on it is below 0, so a
// draw from 0 upwards cannot pass.
constexpr int LETTER_CHANCE_STEP = 8;

constexpr float SPAWN_HEIGHT_FACTOR = 1.5f;
constexpr int MAX_FALL_DELAY_MILLISECONDS = 50;
constexpr float MAX_STRETCH_TIME = 0.2f;
constexpr float SLIDE_BOW = 50;
constexpr float SLIDE_LIFT = 100;

} // namespace

DESCRIBE(Block) {
    FIELDS(type, pictureRenderer, normalPicture, colorBlindPicture, spawnWeight, letterMesh, letterPlate);
    FIELDS(pickFxTemplate, anim, scaler);
}

// Has to run before createBlock, which puts each copy under this parent, and before positions are
// worked out, since the spacing is 0 until then.
void Block::initStatic(Node& blockParentObject, float blockSpacing) {
    blockParent = &blockParentObject;
    gridPosMultiplier = blockSpacing;
}

void Block::initForGameStart() {
    letterBlocks = 0;
    _slidingCount = 0;
}

// The copy has no place yet: the caller gives it a cell first and then calls setLocalPosition,
// which reads that cell.
Block& Block::createBlock(const Block& blockTemplate) {
    Node& copy = Templates::clone(blockTemplate.node(), *blockParent);
    copy.name = fmt::format("Block {0} - {1}", blockTemplate.node().name, Common::generateGuid());
    TransformExt::reset(copy);
    copy.setActive(true);
    Block& block = *copy.getComponent<Block>();
    block.refreshColorBlind();
    block.resetAnimation();
    return block;
}

void Block::randomize(Randomizer& rng, Randomizer& letterRng) {
    if (letterMesh) {
        // The chance is drawn even when the limit is below 0, so rng moves on in the same way for
        // each book with a letter mesh. letterRng is used only when the book gets a letter.
        const bool hasLetter = rng.getNextValue(0, 100) <= LETTER_CHANCE - LETTER_CHANCE_STEP * letterBlocks;
        setLetter(hasLetter ? Letter::getRandom(letterRng) : nullptr);
    }
}

void Block::setLetter(const Letter* newLetter) {
    if (!letterMesh) {
        return;
    }
    letter = newLetter;
    letterPlate->setActive(letter != nullptr);
    if (letter) {
        letterMesh->setText(letter->letter);
        Game::instance->addLetterToGame(letter);
        ++letterBlocks;
    }
}

std::string Block::ToString() const {
    return fmt::format("Block ({0}, {1})", gridX, gridY);
}

void Block::refreshColorBlind() {
    if (pictureRenderer) {
        pictureRenderer->setSprite(PlayerData::isColorBlind ? colorBlindPicture : normalPicture);
    }
}

void Block::resetAnimation() {
    if (!anim) {
        return;
    }
    TransformExt::reset(anim->node());
    if (type == BlockType::FREE) {
        anim->setFlag("Animated", Settings::doAnimateFrees());
    }
}

void Block::pauseAnimation() {
    if (anim) {
        anim->speed = 0;
    }
}

void Block::resumeAnimation() {
    if (anim) {
        anim->speed = 1;
    }
}

void Block::setLocalPosition() {
    // With a spacing of 100, a book for row 4 starts at 600 and lands at 400, which takes
    // fallIntoPlace 200 * 0.0005 = 0.1 seconds.
    node().setLocalPosition({localPosX(), localPosY() * SPAWN_HEIGHT_FACTOR, 0});
}

Task<> Block::fallIntoPlace(Callback<> finishCallback) {
    // No Randomizer is passed here, so the delay can differ between devices without changing the
    // board.
    co_await waitSeconds(static_cast<float>(Common::random(0, MAX_FALL_DELAY_MILLISECONDS)) / 1000);
    const float duration = (node().localPosition().y - localPosY()) * FALL_DURATION_FACTOR;
    squish(0.8f, 1.3f, std::min(duration, MAX_STRETCH_TIME));
    co_await Tween::moveY(node(), localPosY(), {.time = duration, .ease = Ease::LINEAR});

    playLandSound();
    // Three steps of about 0.1 seconds each. The grid hears of the landing only after the last, so
    // the board is not ready while a book still wobbles.
    const float bounce = BOUNCE_DURATION / 3 * Common::random(0.9f, 1.1f);
    co_await awaitSquish(1.2f, 0.8f, bounce);
    co_await awaitSquish(0.9f, 1.1f, bounce);
    co_await awaitSquish(1, 1, bounce);
    co_await nextFrame();
    finishCallback();
}

void Block::squish(float x, float y, float duration) {
    if (!scaler) {
        Log::error("Block.squish(): something is null that shouldn't be");
        return;
    }
    Tween::scaleTo(*scaler, {x, y, 1}, {.time = duration});
}

Task<> Block::awaitSquish(float x, float y, float duration) {
    squish(x, y, duration);
    // The wait does not depend on the tween, so a book without a scaler still reports its landing.
    co_await waitSeconds(duration);
}

void Block::playLandSound() {
    // The frame number is shared, so books that land in the same frame make one sound between
    // them.
    if (lastLandSoundFrame < Time::frameCount()) {
        lastLandSoundFrame = Time::frameCount();
        Sound::play("Block Land");
    }
}

Task<> Block::slideToSpecificPosition(bool isCurvedPath, int x, int y) {
    // Slides of one book can overlap. The first raises the shared count and the last to end lowers
    // it, so globalSlidingCount counts books and not slides.
    if (slidingCalls++ == 0) {
        ++_slidingCount;
    }
    const Vec3 from = node().localPosition();
    const Vec3 to(getLocalPosition(x), getLocalPosition(y), 0);
    std::vector<Vec3> path{from, to};
    if (isCurvedPath) {
        const bool isVertical = std::abs(to.x - from.x) < 1;
        // A vertical slide bows to the side and any other one upwards. From (0, 0, 0) to (100, 0,
        // 0) the path passes through (50, 50, -100).
        const Vec3 bow(isVertical ? SLIDE_BOW : 0, isVertical ? 0 : SLIDE_BOW, -SLIDE_LIFT);
        path.insert(path.begin() + 1, (from + to) / 2.0f + bow);
    }
    // A later slide stops this one's tween, and has been counted by then.
    co_await Tween::moveAlong(node(), std::move(path), {.time = SLIDE_DURATION, .ease = Ease::IN_OUT_QUAD});
    if (--slidingCalls == 0) {
        --_slidingCount;
    }
}

void Block::destroyMe(bool doFX) {
    if (doFX) {
        Node& effect = Templates::clone(*pickFxTemplate, *node().parent());
        effect.setWorldPosition(node().worldPosition());
        effect.setActive(true);
    }
    // However many slides overlap, the book was counted once, so one is taken off.
    if (slidingCalls > 0) {
        Log::info("Block {0} forced to stop sliding due to being destroyed.", ToString());
        --_slidingCount;
    }
    if (letter) {
        --letterBlocks;
    }
    node().destroy();
}

} // namespace brackwell
