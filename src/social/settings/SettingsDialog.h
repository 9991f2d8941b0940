// The settings screen: volumes, the swap hint, the look of the books, and the account. Each control takes effect as it
// moves. Resetting the tutorial and deleting the account are not offered during a game.
#pragma once

#include "presentation/dialogs/DialogScript.h"

namespace brackwell {

class Label;
class Slider;
class Toggle;

class SettingsDialog : public DialogScript {
public:
    static void show(DialogCallback callback = {});
    // Once at start-up: a deletion whose answer went astray, and that is asked after later, may have been carried out.
    static void listenForLateDeletions();

    void onChangeSoundsSlider(float value);
    void onPointerUpSoundsSlider();
    void onChangeMusicSlider(float value);
    void onChangePipkinSlider(float value);
    void onPointerUpPipkinSlider();
    void onChangeHintSlider(float value);
    void onChangeAnimateFrees(bool isOn);
    void resetTutorialClicked();
    void colorBlindClicked();
    void deletePlayerClicked();
    void privacyPolicyClicked();
    void closeClicked();

private:
    DESCRIBED;

    void init() override;
    void refreshSecondsLabel();
    void resetTutorialAnswered(const Dictionary& result);
    void firstDeleteAnswered(const Dictionary& result);
    void secondDeleteAnswered(const Dictionary& result);

    Ref<Label> hintSecondsLabel;
    Ref<Slider> hintSlider;
    Ref<Slider> soundsSlider;
    Ref<Slider> musicSlider;
    Ref<Slider> pipkinSlider;
    Ref<Toggle> animateFreesToggle;
    Ref<Label> versionLabel;
    Ref<Label> playerIdLabel;
    Ref<Node> resetTutorialButton;
    Ref<Node> deletePlayerButton;
    Ref<Node> unavailableBox;
};

} // namespace brackwell
