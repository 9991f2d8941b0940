// The part of the game screen that differs between game types: its meters, counters and count of possible words.
// A tap on one of them has Pipkin explain it, while the clock waits.
#pragma once

#include "engine/scene/Component.h"

namespace brackwell {

class CollectionMeter;
class Dictionary;
class Game;
class Label;

class GameTypeUI : public Component {
public:
    // The touch on a meter has become a drag, so its release is no request for help.
    static inline bool doCancelTouch = false;

    void trashTouched();
    void rowBenefitTouched();
    void columnBenefitTouched();
    void bombBenefitTouched();
    void wildBenefitTouched();

    // The game above it in the tree.
    Ref<Game> game;
    Ref<Node> topParent;
    // What it shows beside the racks.
    Ref<Node> pencilSection;
    // Those that destroyed books feed, and whose firing the game handles.
    std::vector<Ref<CollectionMeter>> collectionMeters;
    Ref<Label> possibleWordsLabel;
    // "possible word" or "possible words", to agree with the count.
    Ref<Label> possibleWordsCaption;

protected:
    struct HelpPage {
        std::string_view text;
        std::string_view voice = {};
    };
    using HelpPages = std::initializer_list<HelpPage>;

    GameTypeUI() = default;

    // Not in a lesson, where Pipkin is busy teaching.
    void showHelp(HelpPages pages);
    static void showPages(HelpPages pages, Callback<void(const Dictionary&)> onClosed = {});

private:
    void awake() override;
    void showHelpUnlessDragged(HelpPages pages);
    void resumeTimerAfterDialog(const Dictionary& dialogArgs);
};

} // namespace brackwell
