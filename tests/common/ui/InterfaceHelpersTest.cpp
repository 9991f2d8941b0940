/*
 * Interface helpers are driven as a user would drive them: markup is shown, then taps, keys and
 * frames follow, and the tests read back offsets, selections, text and rectangles. Layout sizes
 * are chosen so that the expected numbers can be worked out by hand. The last test calls its
 * detector directly and listens to the log, since messages are its result.
 */
#include "common/diagnostics/MissingOnClickDetector.h"
#include "common/scene/Controls.h"
#include "common/ui/GridLayoutDivider.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/ToggleGroup.h"
#include "support/UiTest.h"

namespace brackwell {
namespace {

using InterfaceHelpersTest = UiTest;

TEST_F(InterfaceHelpersTest, ScrollsToAnItemAndGivesUpOnOneThatCannotFit) {
    // The rows take 9 * 200 = 1800, "tall" reaches from there to 2500 and "wide" to 2633. With 500
    // visible, the largest offset is 2133.
    auto& view = *show(R"(<ScrollView size="600 500"><Column>
                            <Repeat count="9"><Node id="row${index}" height="200"/></Repeat>
                            <Node id="tall" height="700"/><Node id="wide" size="900 133"/>
                          </Column></ScrollView>)")
                      .getComponent<ScrollView>();
    const auto scrollTo = [&](std::string_view name) {
        const Task<> task = Common::scrollToShowItem(view, &view.content(), &find(name));
        // The task must finish even when the item can never be wholly visible; a loop that waited
        // for full visibility would hang here.
        EXPECT_TRUE(stepUntil([&] { return task.isDone(); }, 5)) << name;
        return view.scrollOffset().y;
    };
    EXPECT_EQ(scrollTo("row1"), 0);
    // Row 5 ends at 1200, so 700 would just show it and about 10 more leaves a margin. On the way
    // back row 1 starts at 200, hence 190. Row 1 was in view at first, so nothing moved then.
    EXPECT_NEAR(scrollTo("row5"), 710, 11);
    EXPECT_NEAR(scrollTo("row1"), 190, 11);
    EXPECT_NEAR(scrollTo("tall"), 2010, 11);
    EXPECT_EQ(scrollTo("wide"), 2133);
}

TEST_F(InterfaceHelpersTest, ActiveToggleIndexCountsOnlyTheGroupsOwnActiveToggles) {
    const auto& group = *show(R"(<Row script="ToggleGroup">
                                   <Toggle size="100" active="false"/>
                                   <ToggleGroup><Toggle size="100" isOn="true"/></ToggleGroup>
                                   <Toggle size="100"/><Toggle id="last" size="100"/>
                                 </Row>)")
                             .getComponent<ToggleGroup>();
    // The toggle in the nested group is on but belongs to that group, so the answer is -1. The
    // inactive toggle is skipped too, which makes the last one index 1 and not 2.
    EXPECT_EQ(Common::ActiveToggleIndex(group), -1);
    tap(at("last"));
    EXPECT_EQ(Common::ActiveToggleIndex(group), 1);
}

TEST_F(InterfaceHelpersTest, ValidatorFiltersTypingAndARefusalKeepsTheSelection) {
    show(R"(<TextField id="field" size="600 100" autoFocus="true">
              <With script="GenericInputValidator" validCharacters="abcé" characterLimit="3"/>
            </TextField>)");
    // The x is refused, leaving "éb". At the start a goes in, ! is refused and c would be a fourth
    // character. Last, everything is selected, and the refused ? must not delete the selection; é
    // counts as one character.
    type("xéb");
    key(Key::HOME);
    type("a!c");
    key(Key::A, true);
    type("?");
    EXPECT_EQ(find<TextField>("field").text(), "aéb");
}

TEST_F(InterfaceHelpersTest, DividerFillsTheGridWithItsColumns) {
    Node& grid = show(R"(<Grid size="420 300" padding="10" spacing="10" cellSize="50 70">
                           <With script="GridLayoutDivider" columns="4" rows="-1"/>
                           <Repeat count="5"><Node id="cell${index}"/></Repeat>
                         </Grid>)");
    // Four columns share 420 - 2 * 10 - 3 * 10 = 370, so each is 92.5 wide. Cell 3 starts 10 + 3 *
    // 102.5 = 317.5 from the left, which is 107.5 from the grid's centre. The cell height keeps
    // its 70, as the negative row count has become 0.
    EXPECT_EQ(rectOf("cell3"), (Rect{107.5, 70, 92.5, 70}));
    EXPECT_EQ(grid.getComponent<GridLayoutDivider>()->rows, 0);
    grid.setSizeDelta({850, 300});
    step();
    // (850 - 20 - 30) / 4 = 200, so the columns are worked out again when the grid changes its
    // size.
    EXPECT_EQ(rectOf("cell3").width, 200);
}

TEST_F(InterfaceHelpersTest, DetectorNamesBindingsThatReachNoHandler) {
    show(R"(<Button id="Play"/><HitArea id="area"/>)");
    auto& button = find<Button>("Play");
    // The two ways a binding can fail: no target at all, and a target that has no function of that
    // name. Each has its own message.
    button.onClick.bindings = {{nullptr, "gone"}, {find("area").getComponent<Component>(), "playClicked"}};
    std::vector<std::string> lines;
    const int hook = Log::addHook([&](LogType, const std::string& line) { lines.push_back(line); });
    MissingOnClickDetector::detectButtonError(button);
    // The hook holds a reference to the local lines, so it must be removed before the test ends.
    Log::removeHook(hook);
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::HasSubstr(R"(Button "Play" is missing the script)"),
                                     testing::HasSubstr(R"("playClicked" function Does NOT Exist in the "HitArea")")));
}

} // namespace
} // namespace brackwell
