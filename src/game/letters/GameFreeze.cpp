// The ice that covers the board while the racks are full.
#include "common/random/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/Game.h"
#include "game/board/BlockGrid.h"
#include "game/letters/ScoringAnimation.h"
#include "game/meters/CollectionMeter.h"
#include "game/panels/GameTypeUI.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"
#include "tutorial/FTUE.h"

namespace brackwell {

// The ice image's active state remembers the last outcome, so the freeze and thaw steps run only
// when fullness changes, and repeated calls don't replay them.
void Game::setMaxTilesNotification() {
    const bool isFull = hasMaxTiles();
    if (isFull && !freezeImage->isActive()) {
        if (ftueNumber == 2) {
            ftue->doFreezeReminder();
        }
        freezeButtons(true);
        animateFreeze(true);
        grid->pauseAllAnimations();
        trashHintTimer.reset();
    } else if (!isFull && freezeImage->isActive()) {
        // While a word is being scored the ice goes but the buttons stay frozen, so isFrozen can
        // outlast the image.
        if (!scoringAnimation->isBusy()) {
            freezeButtons(false);
        }
        animateFreeze(false);
        grid->resumeAllAnimations();
    }
    // Done on each call, because scoring can start or end without a change in fullness. The word
    // hint is refreshed last, since it reads the isFrozen flag set above.
    enableGridInteraction(!isFull && !scoringAnimation->isBusy());
    refreshWordHint();
}

void Game::freezeButtons(bool shouldFreeze) {
    isFrozen = shouldFreeze;
    for (const Ref<CollectionMeter>& meter : ui->collectionMeters) {
        if (meter->button) {
            meter->button->setInteractable(!(shouldFreeze && meter->disableButtonDuringFreeze()));
        }
    }
}

void Game::animateFreeze(bool isOn) {
    // Stops a cutoff tween left from an earlier freeze, which would otherwise go on changing the
    // image.
    Tween::stop(freezeImage->node());
    freezeImage->setActive(isOn);
    if (!isOn) {
        Sound::play("Ice Unfreeze");
        iceBreakAnimators.at(Common::random(0, static_cast<int>(iceBreakAnimators.size()) - 1))->play("Shatter");
        for (const Ref<ParticleSystem>& particles : iceBreakParticles) {
            particles->play();
        }
        return;
    }

    saveProgress();
    Sound::play("Ice Freeze FX");
    // The exchange is tested last, so a tutorial or race game doesn't use up the one-time voice.
    if (!isFTUE() && gameType != GameType::PROGRESSIVE_RACE && !std::exchange(didFreezeVoice, true)) {
        Sound::play("Freeze Voice");
    }
    Tween::value(*freezeImage, 1, 0, [ice = freezeImage](float cutoff) { ice->cutoff = cutoff; },
                 {.time = FREEZE_ANIM_TIME, .ease = Ease::LINEAR});
}

} // namespace brackwell
