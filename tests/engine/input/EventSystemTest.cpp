/*
 * Plays pointer and key input into small screens and checks which node is hit, which events follow
 * and in what order. Templates bind the events of a PointerProbe to a PointerLog on the node
 * around it, which adds a word to its lines for each call; taken() hands these over and empties
 * them, so that each check sees only what is new. Hit tests skip the events and ask EventSystem
 * for the node at a point.
 */
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/templates/Describe.h"
#include "support/UiTest.h"

namespace brackwell {

struct PointerLog : Component {
    std::string lines;
    void note(std::string line) { lines += line + " "; }
    // Takes down the whole screen, log included, from within the event being handled.
    void close() { node().destroy(); }
};

DESCRIBE(PointerLog) {
    HANDLERS(note, close);
}

namespace {

class EventSystemTest : public UiTest {
protected:
    void showLogged(const std::string& xml) {
        log = show(R"(<Node script="PointerLog">)" + xml + "</Node>").getComponent<PointerLog>();
    }
    std::string taken() { return std::exchange(log->lines, {}); }

    static std::string hitName(Vec2 world) {
        const Node* hit = EventSystem::hitAt(Canvas::worldToScreen(world));
        return hit ? hit->name : "";
    }

    Ref<PointerLog> log;
};

constexpr auto TILE_AND_SLOT = R"xml(
    <PointerProbe id="slot" size="200" x="300" onPointerEnter="note(enter)" onPointerExit="note(exit)" onDrop="note(drop)"/>
    <PointerProbe id="tile" size="200" onPointerDown="note(down)" onPointerUp="note(up)" onClick="note(click)"
                   onBeginDrag="note(begin)" onDrag="note(drag)" onEndDrag="note(end)">
      <Image id="picture" size="100" raycast="true"/>
    </PointerProbe>)xml";

TEST_F(EventSystemTest, PressBubblesUpAndBecomesADragOnlyPastTheThreshold) {
    showLogged(TILE_AND_SLOT);
    // The press lands on the picture, which has no handlers, so it is the tile around it that
    // hears of it. A move of 9 stays under the threshold and still ends in a click.
    drag(at("picture"), at("picture", {9, 0}));
    EXPECT_EQ(taken(), "down up click ");

    drag(at("picture"), at("slot"), 1);
    EXPECT_EQ(taken(), "down enter begin drag up drop end exit ");
}

TEST_F(EventSystemTest, PausingEndsADragWithoutADrop) {
    showLogged(TILE_AND_SLOT);
    press(at("tile"));
    moveTo(at("slot"));
    // Drops what the press and the move logged, so that only the words from the pause onwards are
    // left to compare.
    taken();
    pause();
    resume();
    EXPECT_FALSE(Input::isPointerDown());
    release();
    EXPECT_EQ(taken(), "exit up end ");
}

TEST_F(EventSystemTest, TouchLandsOnWhatIsDrawnOnTopAndTakesTouches) {
    show(R"(<HitArea id="floor" anchor="fill"/>
            <Image size="900"/>
            <Mask size="200" y="400"><HitArea id="clipped" size="600 100"/></Mask>
            <CanvasGroup blocksRaycasts="false"><HitArea size="100" y="200"/></CanvasGroup>
            <HitArea id="lifted" size="100" script="SortingGroup" order="1"/>
            <HitArea id="turned" size="400 40" rotation="90" touchMargin="10"/>
            <HitArea size="100" y="-400" enabled="false"/>
            <HitArea size="100" y="-600" scale="0"/>)");
    // The mask is 200 wide, so 90 lies inside it and 110 outside. The turned bar reaches 20 to
    // each side and its margin adds 10, which takes in x 25; unturned, it would also have covered
    // x 150. At the centre the higher order beats the bar, although that comes later in the tree.
    const std::pair<Vec2, std::string> cases[] = {{{90, 400}, "clipped"}, {{110, 400}, "floor"},  {{45, 230}, "floor"},
                                                  {{0, 0}, "lifted"},     {{25, -150}, "turned"}, {{150, 0}, "floor"},
                                                  {{0, -400}, "floor"},   {{0, -600}, "floor"}};
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(hitName(point), name) << point.x << ", " << point.y;
    }
}

TEST_F(EventSystemTest, AnyHandlerMayDestroyItsOwnScreen) {
    for (const std::string event : {"onPointerEnter", "onPointerDown", "onBeginDrag", "onDrag", "onPointerUp",
                                    "onClick", "onDrop", "onEndDrag", "onPointerExit"}) {
        // A bound drag event is what makes the probe accept drags, so the other events need it
        // beside them. For onDrag itself it is left out, as XML allows an attribute only once.
        const std::string dragged = event == "onDrag" ? "" : R"xml( onDrag="note(drag)")xml";
        showLogged(fmt::format(R"(<PointerProbe id="target" size="400" {0}="close"{1}/>)", event, dragged));
        // The target reaches 200 to each side, so a move of 100 is released over the same probe,
        // which can then get the click and the drop as well.
        drag(at("target"), at("target", {100, 0}));
        // The reference turns empty once the log's node is destroyed, which shows that the handler
        // did run.
        EXPECT_FALSE(log) << event;
    }
}

TEST_F(EventSystemTest, KeyPressLastsOneFrameAndIsTakenOnce) {
    platform.window.push({.type = WindowEvent::Type::KEY_DOWN, .key = Key::RETURN});
    platform.window.push({.type = WindowEvent::Type::KEY_DOWN, .key = Key::W});
    step();
    EXPECT_TRUE(Input::takeKeyPress(Key::RETURN));
    EXPECT_FALSE(Input::takeKeyPress(Key::RETURN));
    EXPECT_TRUE(Input::wasKeyPressed(Key::W));

    // W was only looked at and not taken, yet its press is over in the next frame, and a repeat
    // from a held key does not count as a new one.
    platform.window.push({.type = WindowEvent::Type::KEY_DOWN, .key = Key::W, .isRepeat = true});
    step();
    EXPECT_FALSE(Input::wasKeyPressed(Key::W));
}

} // namespace
} // namespace brackwell
