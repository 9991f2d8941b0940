// The shudder of the books around an exploding bomb.
#include "engine/animation/Tween.h"
#include "game/board/Block.h"
#include "game/board/BlockGrid.h"

#include <algorithm>

namespace brackwell {
namespace {

// A book also comes towards the viewer, by this much for each unit that it is pushed sideways.
constexpr float LIFT_PER_PUSH = 10;

} // namespace

Task<> BlockGrid::blastShake(int x, int y, BlockList ignoreBlocks) {
    for (Block* block : blocks) {
        if (block && std::ranges::find(ignoreBlocks, block, &Ref<Block>::get) == ignoreBlocks.end()) {
            blastShakeBlock(*block, x, y);
        }
    }
    co_await waitUntil([this] { return blastBlockCount == 0; });
}

Task<> BlockGrid::blastShakeBlock(Block& block, int awayFromX, int awayFromY) {
    const Vec2 away(block.gridX - awayFromX, block.gridY - awayFromY);
    const float distance = glm::length(away);
    if (distance > MAX_BLAST_SHAKE_RADIUS) {
        co_return;
    }
    const Vec2 direction = distance > 0 ? away / distance : Vec2(0);
    const Vec2 push = (MAX_BLAST_SHAKE_RADIUS - distance) * MAX_BLAST_SHAKE_DISTANCE * direction;
    const Ref<Node> book = &block.node();
    const Vec3 home = book->localPosition();
    const Vec3 pushed = home + Vec3(push, -LIFT_PER_PUSH * std::abs(push.x));

    ++blastBlockCount;
    co_await Tween::moveTo(*book, pushed, {.time = BLAST_SHAKE_TIME / 2, .ease = Ease::OUT_QUAD});
    if (book) {
        co_await Tween::moveTo(*book, home, {.time = BLAST_SHAKE_TIME / 2, .ease = Ease::IN_QUAD});
    }
    finishBlastingBlock();
}

} // namespace brackwell
