/*
 * Checks which objects a pointer position hits, and which calls their handlers get as a touch is
 * pressed, moved, released or cancelled. Show builds a canvas from markup, the touch helpers drive
 * the input, and the tests compare either the names that RaycastAll returns or the words a Probe
 * has recorded. The last test asks ScreenQuery for what can be read and touched, and holds its
 * answer against the same raycast.
 */
#include "engine/ui/event_system.h"

#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "engine/ui/screen_query.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{540, 960};

class Probe : public Component, public IPointerHandler, public IHoverHandler, public ISelectHandler {
public:
    // Hands over the recorded calls and leaves the list empty, so an expectation sees just what
    // came since the previous Take.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void OnSelect() override { heard.push_back("select"); }
    void OnDeselect() override { heard.push_back("deselect"); }

private:
    std::vector<std::string> heard;
};
WF_COMPONENT(Probe);

class RightHalfOnly : public Component, public IRaycastFilter {
    // The comparison is strict: kMiddle itself, at x 540, is refused, while x 840 passes.
    bool IsRaycastLocationValid(Vec2 position) const override { return position.x > kMiddle.x; }
};
WF_COMPONENT(RightHalfOnly);

class EventSystemTest : public UiTest {
protected:
    static std::vector<std::string> NamesAt(Vec2 position) {
        std::vector<std::string> names;
        for (const auto& hit : EventSystem::RaycastAll(position)) names.push_back(hit->Name());
        return names;
    }
};

TEST_F(EventSystemTest, HitsComeInReverseDrawingOrderAndSkipWhatLetsPointersThrough) {
    Show(R"(
        <Rect name="Back"><Image/> <Rect name="Child" size="200"><Panel/></Rect></Rect>
        <Rect name="Bare"/>
        <Rect name="Decoration"><Image raycastTarget="false"/></Rect>
        <Rect name="Inactive" active="false"><Image/></Rect>
        <Rect name="Shrunk" scale="0"><Image/></Rect>
        <Rect><CanvasGroup blocksRaycasts="false"/> <Rect name="Ghost"><Image/></Rect></Rect>
        <Rect><RightHalfOnly/> <Rect name="Filtered"><Image/></Rect></Rect>
        <Rect size="100"><RectMask/> <Rect name="Clipped" size="900"><Image/></Rect></Rect>)");
    // Later siblings come before earlier ones, and a child before its parent.
    EXPECT_THAT(NamesAt(kMiddle), ElementsAre("Clipped", "Child", "Back"));
    // At x 840 the 200 wide Child, which ends at 640, is missed, and the 100 wide mask cuts
    // Clipped off although its own width reaches to 990.
    EXPECT_THAT(NamesAt(kMiddle + Vec2(300, 0)), ElementsAre("Filtered", "Back"));
}

TEST_F(EventSystemTest, PressesBubbleUpAndClickOnlyWhereTheyBegan) {
    // The Image sits on a child without handlers, so what the Probe hears has bubbled up from the
    // object that was hit.
    Show(R"(<Rect name="It" size="200"><Probe/> <Rect><Image/></Rect></Rect>)");
    Probe& probe = Get<Probe>("It");

    Tap(kMiddle);
    EXPECT_THAT(probe.Take(), ElementsAre("enter", "select", "down", "up", "click", "exit"));

    Press(kMiddle);
    MoveTo({0, 0});
    Release();
    // The object that was pressed still gets its up after the pointer has left it, but no click.
    // There is no second select, because the tap above left it selected.
    EXPECT_THAT(probe.Take(), ElementsAre("enter", "down", "exit", "up"));

    Press(kMiddle);
    Input::PostCancelTouches();
    Step();
    EXPECT_THAT(probe.Take(), ElementsAre("enter", "down", "up", "exit"));

    Press({0, 0});
    MoveTo(kMiddle);
    Release();
    // The press on empty space takes the selection away. Sliding in afterwards brings enter and
    // exit, but no down, up or click.
    EXPECT_THAT(probe.Take(), ElementsAre("deselect", "enter", "exit"));
}

TEST_F(EventSystemTest, ATargetMayGoAwayDuringAPress) {
    Show(R"(<Rect name="Below"><Probe/></Rect> <Rect name="It" size="200"><Probe/></Rect>)");
    Press(kMiddle);
    Find("It").Destroy();
    MoveTo(kMiddle + 50.f, 3);
    Release();
    // Below comes under the finger only once It is gone, so it is entered but hears nothing of a
    // press that began elsewhere.
    EXPECT_THAT(Get<Probe>("Below").Take(), ElementsAre("enter", "exit"));
}

TEST_F(EventSystemTest, AWorldCanvasIsHitThroughItsCamera) {
    Resources::Provide("World.xml", R"(
        <Object>
          <Object name="Eye"><Camera/></Object>
          <Object position="0 0 10">
            <Rect size="400" scale="0.01">
              <WorldCanvas eventCamera="#Eye"/>
              <Rect name="Sign" anchor="top-right" size="200"><Image/></Rect>
            </Rect>
          </Object>
        </Object>)");
    Instantiate("World");
    Step();
    // The canvas is 400 * 0.01 = 4 units wide at a distance of 10, and Sign fills its upper right
    // quarter, so the mirrored point below finds nothing.
    EXPECT_THAT(NamesAt(kMiddle + 100.f), ElementsAre("Sign"));
    EXPECT_THAT(NamesAt(kMiddle - 100.f), IsEmpty());
}

TEST_F(EventSystemTest, ScreenQueryListsWhatAPlayerCanReadAndReach) {
    Show(R"(
        <Rect name="Covered" size="100"><Button/></Rect>
        <Rect name="HalfCovered" size="900 100" position="0 100"><Button/> <Rect><Text text="Go"/></Rect></Rect>
        <Rect size="400"><Image/></Rect>
        <Rect name="Disabled" anchor="top" size="100"><Button interactable="false"/></Rect>
        <Rect name="Faded" anchor="bottom" size="100"><CanvasGroup alpha="0"/> <Button/> <Text text="Gone"/></Rect>)");

    const std::vector<ScreenItem> touchables = ScreenQuery::Touchables();
    ASSERT_EQ(touchables.size(), 1u);
    EXPECT_EQ(touchables[0].Text, "Go");
    // HalfCovered spans x 90 to 990 and the Image over it 340 to 740. The point offered has to lie
    // on one of the free ends, where a raycast meets HalfCovered first.
    EXPECT_THAT(NamesAt(touchables[0].Point), ElementsAre("HalfCovered"));
    EXPECT_THAT(ScreenQuery::Texts(), ElementsAre(testing::Field(&ScreenItem::Text, "Go")));
    EXPECT_FALSE(ScreenQuery::PressPoint(Find("Covered")));
}

}  // namespace
}  // namespace wf
