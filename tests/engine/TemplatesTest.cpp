/*
 * Checks that XML templates turn into live nodes and components, by building a small desk of bells
 * and reading back what came out. The fixture opens a scene, defines the pieces and styles and
 * gathers log lines in errors. The first two tests ring and copy the tree that desk() builds,
 * while the last feeds in broken XML and looks only at errors.
 */
#include "engine/templates/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Describe.h"

#include <gmock/gmock.h>

namespace brackwell {

struct SampleBell : Component {
    std::string text;
    Color tint;
    Event<> onRing;
};
DESCRIBE(SampleBell) {
    FIELDS(text, tint, onRing);
}

struct SampleStop {
    Ref<Node> at;
};
DESCRIBE(SampleStop) {
    FIELDS(at);
}

struct SampleDesk : Component {
    std::vector<Ref<SampleBell>> bells;
    Ref<Node> other;
    std::vector<SampleStop> stops;
    std::vector<int> answered;

    void answer(int number) { answered.push_back(number); }
};
DESCRIBE(SampleDesk) {
    FIELDS(bells, other);
    RECORDS("Stop", stops);
    HANDLERS(answer);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct TemplatesTest : testing::Test {
    std::vector<std::string> errors;
    // errors is declared first so that it exists before the hook can write to it, and it is still
    // there when the destructor removes the hook.
    int hook = Log::addHook([this](LogType, const std::string& line) { errors.push_back(line); });

    TemplatesTest() {
        Scene::open(0);
        Templates::define("Sample Pieces", R"(<Pieces>
            <Piece name="Sample Stand" text="ding" onRing="" lamp="">
              <Node size="200 100">
                <SampleBell id="bell" text="$text" onRing="$onRing" style="red"/>
                <Node id="lamp" if="$lamp"/>
                <Node id="shelf"><Slot/></Node>
              </Node>
            </Piece>
            <Theme>
              <Color name="sample-red" value="#ff0000"/>
              <Style for="SampleBell" name="red" tint="sample-red/0.5" text="overridden"/>
              <Style for="Sample Stand" name="lit" lamp="true"/>
            </Theme></Pieces>)");
    }
    ~TemplatesTest() override {
        Scene::close();
        Log::removeHook(hook);
    }

    static SampleDesk& desk() {
        return *Templates::instantiateXml(R"xml(<SampleDesk size="1000 800" bells="@stand*/bell" other="@bell">
            <Repeat each="do re">
              <Use template="Sample Stand" id="stand${index}" text="$item" onRing="answer(${index})"/>
            </Repeat>
            <Use template="Sample Stand" id="top" style="lit" anchor="fill-top" inset="10 20"><Node id="bell"/></Use>
            <Stop at="@top/lamp"/>
          </SampleDesk>)xml",
                                          Scene::root())
                    ->getComponent<SampleDesk>();
    }
};

TEST_F(TemplatesTest, PiecesTakeParametersStylesAndContentAndKeepTheirIdsApart) {
    SampleDesk& made = desk();
    ASSERT_THAT(errors, IsEmpty());

    ASSERT_EQ(made.bells.size(), 2U);
    // The text given on the bell beats the "overridden" of its style, while the tint comes from
    // the style: #ff0000 at alpha 0.5.
    EXPECT_EQ(made.bells[1]->text, "re");
    EXPECT_EQ(made.bells[1]->tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(made.node().find("stand0")->find("lamp"), nullptr);
    EXPECT_EQ(made.other->parent()->name, "shelf");
    // The lamp's parent is the root of the piece, laid along the top of a desk of 1000 by 800
    // centred on 0: x is -500 + 10, the width 1000 - 20, and y is 400 - 20 - 100, the last being
    // its own height.
    EXPECT_EQ(made.stops.at(0).at->parent()->worldRect(), (Rect{-490, 280, 980, 100}));

    made.bells[1]->onRing();
    EXPECT_THAT(made.answered, ElementsAre(1));
}

TEST_F(TemplatesTest, ACopyPointsIntoItselfButKeepsOutsideReferences) {
    SampleDesk& original = desk();
    // This target lies outside the copied tree and must stay as it is, while bells and stops have
    // to move over to the copy's own nodes.
    original.other = &Scene::root();
    original.bells[0]->text = "changed";

    SampleDesk& copy = *Templates::clone(original.node(), Scene::root()).getComponent<SampleDesk>();
    EXPECT_TRUE(copy.bells[0]->node().isBeneath(copy.node()));
    EXPECT_TRUE(copy.stops.at(0).at->isBeneath(copy.node()));
    EXPECT_EQ(copy.other, &Scene::root());
    EXPECT_EQ(copy.bells[0]->text, "changed");

    copy.bells[0]->onRing();
    EXPECT_THAT(copy.answered, ElementsAre(0));
    EXPECT_THAT(original.answered, IsEmpty());
}

TEST_F(TemplatesTest, EachFaultIsReportedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Nonsense/>", "unknown component"},
        {"<SampleBell volume='3'/>", "no such field"},
        {"<SampleBell tint='mauve-ish'/>", "not a colour"},
        {"<SampleBell onRing='nobody'/>", "no component has the handler"},
        {"<SampleBell style='plaid'/>", "no style"},
        {"<SampleDesk other='@missing'/>", "unknown node"},
        {"<SampleDesk bells='@self'/>", "with the component"},
        {"<Node size='wide'/>", "not a number"},
        {"<Node id='a'/><Node id='a'/>", "used twice"},
        {"<Use template='Nothing'/>", "unknown or endlessly nested"},
        {"<Node name='$who'/>", "unknown parameter"},
        {"<Node></Oops>", "mismatch"},
    };
    for (const auto& [xml, reason] : cases) {
        errors.clear();
        Templates::instantiateXml("<Node>\n" + xml + "\n</Node>", Scene::root());
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("inline:2: "), HasSubstr(reason)))) << xml;
    }
}

} // namespace
} // namespace brackwell
