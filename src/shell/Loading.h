// The roll-top curtain that covers the screen while the app waits for the server or changes screens. Shows and hides
// are counted, so it stays down until the last wait has ended; with a hint, it stays long enough to read that.
#pragma once

#include "common/time/GameTimer.h"
#include "engine/animation/Ease.h"
#include "online/scores/GameType.h"
#include "presentation/sound/Sound.h"

#include <map>

namespace brackwell {

class BitmapTexture;
class CanvasGroup;
class Label;

class Loading : public Component {
public:
    static constexpr float ROLL_SECONDS = 0.5f;
    static constexpr float MAX_PENCIL_MOVE_SECONDS = 10;
    static constexpr float MIN_HINT_DISPLAY_SECONDS = 7;

    using Textures = std::map<std::string, std::shared_ptr<BitmapTexture>>;
    using DownloadCallback = Callback<void(const Textures& byUrl)>;

    static inline Ref<Loading> instance;

    // Done once the curtain is down. UNKNOWN shows no hint.
    static Task<> show(GameType hintGameType = GameType::UNKNOWN);
    static void hide();
    static int showCalls() { return instance ? instance->showCount : 0; }
    static bool isActive() { return showCalls() > 0; }
    // Whether any of the curtain is on the screen, which it is for a while after the last hide.
    static bool isVisible() { return instance && instance->rollTop->isActive(); }
    static Task<> waitForHide();

    // Fetches pictures one after the other. The callback gets only those that arrived.
    static Task<> download(DownloadCallback callback, std::vector<std::string> urls);
    static Task<> download(DownloadCallback callback, const std::string& url);

private:
    DESCRIBED;

    void awake() override { instance = this; }
    void update() override;
    void appear(const std::string& hint);
    void rollDown();
    void confirmedHide();
    void finishShowing() { isAnimatingShow = false; }
    void finishHiding() { rollTop->setActive(false); }
    void roll(float toY, Ease ease, Callback<> onComplete, float elapsed = 0);
    float offscreenY() const { return mainCanvasTransform->size().y; }
    void setRollTopY(float y);
    void movePencil();

    Ref<Node> mainCanvasTransform;
    Ref<Node> rollTop;
    // What the curtain hides, which is not drawn while it is fully down.
    Ref<CanvasGroup> covered;
    Ref<Node> pencil;
    float pencilStartWidth = 0;
    float pencilFinishWidth = 0;
    Ref<Node> hintBox;
    Ref<Label> hintLabel;

    int showCount = 0;
    double showTime = 0;
    // The frame of the hide that the curtain has yet to answer.
    std::optional<int> hideFrame;
    std::optional<GameTimer> hintShowTimer;
    Sound::Handle pencilSharpeningSound;
    bool didInitialLoad = false;
    bool isAnimatingShow = false;
};

} // namespace brackwell
