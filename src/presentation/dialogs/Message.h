// The toast: a banner that slides in with a short notice, stays for two seconds and slides out, one notice at a time.
// A tap on it runs the notice's script command, if it has one. It keeps clear of the titles that ask for it.
#pragma once

#include "common/time/GameTimer.h"
#include "engine/scene/Component.h"

#include <deque>

namespace brackwell {

class EdgeSlider;
class Label;

class Message : public Component {
public:
    static constexpr float DISPLAYTIME = 2;

    static inline Ref<Message> instance;

    // The text is rich text: escape any name in it.
    static void show(std::string text, std::string clickCommand = "");

    void onClick();

private:
    DESCRIBED;

    struct Notice {
        std::string text;
        std::string clickCommand;

        bool operator==(const Notice&) const = default;
    };

    void awake() override;
    void update() override;
    void showNextInQueue();
    void showMessage(std::string text, std::string command);
    // The slider's place on screen: the template's, or beneath what it must keep clear of.
    float onPosition() const;

    Ref<Label> label;
    Ref<EdgeSlider> edgeSlider;
    // Between a title and a banner beneath it.
    float titleGap = 0;
    float topPosition = 0;
    std::optional<GameTimer> timer;
    std::deque<Notice> queue;
    // What the banner says while its timer runs.
    Notice showing;
    std::string scriptCommand;
};

} // namespace brackwell
