/*
 * Drives the curtain from a count of open shows and a check in each frame. show() raises the count
 * and, if the curtain is up, rolls it down; hide() lowers the count and notes the frame, and
 * update() starts the roll up in a later one. Each show() therefore needs its own hide(). The
 * waiting tasks poll this same state, while download() doesn't touch it.
 */
#include "shell/Loading.h"

#include "common/net/WWWWrapper.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/templates/Describe.h"
#include "engine/text/Label.h"
#include "shell/LoadingHints.h"

namespace brackwell {

DESCRIBE(Loading) {
    FIELDS(mainCanvasTransform, rollTop, covered, pencil, pencilStartWidth, pencilFinishWidth, hintBox, hintLabel);
}

Task<> Loading::show(GameType hintGameType) {
    Loading& curtain = *instance;
    // exchange() gives the old value, so only the first show of the run comes in here. The curtain
    // is put in place without a roll, and isAnimatingShow stays false, so the wait below has
    // nothing to wait for.
    if (!std::exchange(curtain.didInitialLoad, true)) {
        curtain.appear("");
        curtain.setRollTopY(0);
    } else if (curtain.showCount == 0 && !isVisible()) {
        curtain.appear(hintGameType == GameType::UNKNOWN ? "" : LoadingHints::getGameHint(hintGameType));
        curtain.rollDown();
    }
    Log::info("Loading.show: {0}", ++curtain.showCount);
    // A missing instance ends the wait too, or a caller would hang once the curtain is gone.
    co_await waitUntil([] { return !instance || !instance->isAnimatingShow; });
}

void Loading::hide() {
    Loading& curtain = *instance;
    // An extra hide stays at 0. At -1, the next show would only reach 0, and isActive() would be
    // false during a wait.
    curtain.showCount = std::max(curtain.showCount - 1, 0);
    Log::info("Loading.hide: {0}", curtain.showCount);
    if (curtain.showCount == 0) {
        curtain.hideFrame = Time::frameCount();
    }
}

Task<> Loading::waitForHide() {
    co_await waitUntil([] { return !isVisible(); });
}

void Loading::update() {
    // A hide in frame 100 is answered in frame 101 at the earliest, so a show() that follows in
    // the same frame keeps the curtain down without a flicker. While a hint still has time left,
    // hideFrame stays set and the test is made again in the next frame.
    const bool isHideDue = hideFrame && *hideFrame < Time::frameCount() && showCount == 0;
    if (isHideDue && (!hintShowTimer || hintShowTimer->isExpired())) {
        hideFrame.reset();
        hintShowTimer.reset();
        if (isVisible()) {
            confirmedHide();
        }
    }
    if (isVisible()) {
        movePencil();
    }
    // What the curtain will uncover is readied while it is fully down, in frames that have little else to do.
    if (isVisible() && covered->alpha == 0) {
        Renderer::readyHidden(covered->node());
    }
}

void Loading::appear(const std::string& hint) {
    rollTop->setActive(true);
    hintLabel->setText(hint);
    hintBox->setActive(!hint.empty());
    if (!hint.empty()) {
        hintShowTimer.emplace(MIN_HINT_DISPLAY_SECONDS);
    }
    // The pencil's clock starts again here, and the width is set at once so that the last wait's
    // width isn't seen.
    showTime = Time::realTime();
    movePencil();
    pencilSharpeningSound = Sound::play("Pencil Sharpening");
}

void Loading::rollDown() {
    isAnimatingShow = true;
    Sound::play("Roll Top Show");
    setRollTopY(offscreenY());
    roll(0, Ease::OUT_CUBIC, {this, &Loading::finishShowing});
}

void Loading::confirmedHide() {
    // A roll down that is cut short must not keep its caller waiting.
    finishShowing();
    Sound::play("Roll Top Hide");
    pencilSharpeningSound = Sound::stop(pencilSharpeningSound);
    // The roll's first step would show the curtain just where the frame that held the hide back showed it: so it is
    // a frame on its way already, and the player sees what it uncovers a frame sooner.
    roll(offscreenY(), Ease::IN_CUBIC, {this, &Loading::finishHiding}, Time::deltaTime());
}

void Loading::roll(float toY, Ease ease, Callback<> onComplete, float elapsed) {
    // An earlier roll is stopped first, so that two never pull at the curtain together. The new
    // one starts from wherever that left it.
    Tween::stop(node());
    Tween::value(*this, rollTop->anchoredPosition().y, toY, [this](float y) { setRollTopY(y); },
                 {.time = ROLL_SECONDS, .ease = ease, .elapsed = elapsed, .onComplete = std::move(onComplete)});
}

void Loading::setRollTopY(float y) {
    rollTop->setAnchoredPosition({0, y});
    covered->alpha = y > 0 ? 1 : 0;
}

void Loading::movePencil() {
    // After 5 of the 10 seconds, used is 0.5 and the width is halfway between start and finish;
    // from 10 seconds on, the clamp holds the finish width.
    const float used = glm::clamp(static_cast<float>(Time::realTime() - showTime) / MAX_PENCIL_MOVE_SECONDS, 0.f, 1.f);
    pencil->setSize({glm::mix(pencilStartWidth, pencilFinishWidth, used), pencil->size().y});
}

Task<> Loading::download(DownloadCallback callback, const std::string& url) {
    return download(std::move(callback), std::vector{url});
}

Task<> Loading::download(DownloadCallback callback, std::vector<std::string> urls) {
    Textures textures;
    for (const std::string& url : urls) {
        if (url.empty()) {
            Log::error("Loading: Empty url provided.");
        } else if (!textures.contains(url)) {
            WWWWrapper www(url, true);
            co_await www.waitToFinish();
            if (std::optional<Bitmap> picture = www.errorText().empty() ? www.responseTexture() : std::nullopt) {
                textures[url] = std::make_shared<BitmapTexture>(std::move(*picture));
            } else {
                Log::info("Loading: Download error: {0}\nUrl: {1}", www.errorText(), url);
            }
        }
    }
    callback(textures);
}

} // namespace brackwell
