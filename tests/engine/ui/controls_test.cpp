/*
 * Drives buttons, toggles, sliders and dropdowns with simulated touches and compares the values
 * they report with what the screen shows. Each test shows its XML first and then adds listeners,
 * so the recorded lists hold just the changes made by later touches or calls.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    // Looks the target up by its displayed text among what can be touched now, so an entry of a
    // closed list is not found. The assert returns from this helper alone.
    void TapText(const std::string& text) {
        const std::vector<ScreenItem> items = ScreenQuery::Touchables();
        const auto found = std::ranges::find(items, text, &ScreenItem::Text);
        ASSERT_NE(found, items.end()) << text;
        Tap(found->Point);
    }
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    Show(R"(<Rect name="Group"><CanvasGroup/> <Rect name="It" size="200"><Button/></Rect></Rect>)");
    int clicks = 0;
    Get<Button>("It").Clicked.AddListener(this, [&] { ++clicks; });

    Tap("It");
    Get<CanvasGroup>("Group").SetInteractable(false);
    Tap("It");
    // The group is enabled again before the button is disabled, so the third tap tests the
    // button's own flag.
    Get<CanvasGroup>("Group").SetInteractable(true);
    Get<Button>("It").SetInteractable(false);
    Tap("It");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    Show(R"(
        <Rect name="Group">
          <ToggleGroup/>
          <Rect name="A" anchor="left" size="200"><Toggle group="#Group" isOn="true"/></Rect>
          <Rect name="B" anchor="right" size="200">
            <Toggle group="#Group" onObject="#Mark" knob="#Knob" knobTravel="30"/>
            <Rect name="Mark"/> <Rect name="Knob" size="50"/>
          </Rect>
        </Rect>)");
    std::vector<std::string> changes;
    for (const char* name : {"A", "B"}) {
        // The name is captured by value because the loop variable is gone by the time the listener
        // runs.
        Get<Toggle>(name).ValueChanged.AddListener(
            this, [&changes, name](bool isOn) { changes.push_back(fmt::format("{} {}", name, isOn)); });
    }
    EXPECT_FALSE(Find("Mark").IsActiveSelf());

    Tap("B");
    // Tapping the toggle that is already on changes nothing, since the group would otherwise have
    // none on.
    Tap("B");
    // The knob takes time to slide, so its end position is read after a wait.
    StepSeconds(0.2);
    EXPECT_THAT(changes, ElementsAre("A false", "B true"));
    EXPECT_TRUE(Find("Mark").IsActiveSelf());
    EXPECT_EQ(Get<RectTransform>("Knob").AnchoredPosition().x, 30);
}

TEST_F(ControlsTest, ASliderFollowsThePointerInWholeSteps) {
    Show(R"(
        <Rect name="It" anchor="bottom-left" size="1000 100">
          <Slider maxValue="10" wholeNumbers="true" fill="#Fill" handle="#Handle"/>
          <Rect name="Fill"/> <Rect name="Handle" size="100"/>
        </Rect>)");
    std::vector<float> values;
    Get<Slider>("It").ValueChanged.AddListener(this, [&](float value) { values.push_back(value); });

    // 320 of 1000 units on a scale to 10 is 3.2, which rounds to 3. The fill ends at 300 and the
    // handle, 100 wide, is centred there and so starts at 250.
    Press({320, 50});
    EXPECT_THAT(AreaOf("Fill"), IsRect(0, 0, 300, 100));
    EXPECT_THAT(AreaOf("Handle"), IsRect(250, 0, 100, 100));
    // 3.4 still rounds to 3 and reports nothing. The next move leaves the slider on two sides, yet
    // is followed and held at the maximum of 10.
    MoveTo({340, 50});
    MoveTo({1070, 900});
    Release();
    EXPECT_THAT(values, ElementsAre(3, 10));
}

TEST_F(ControlsTest, ADropdownOpensWhereThereIsRoomAndReportsOnlyANewChoice) {
    Show(R"(<Rect name="It" anchor="bottom" size="600 120"><Dropdown caption="#."/> <Text/></Rect>)");
    Dropdown& dropdown = Get<Dropdown>("It");
    std::vector<int> choices;
    dropdown.ValueChanged.AddListener(this, [&](int index) { choices.push_back(index); });
    dropdown.SetOptions({"Oak", "Elm", "Ash"});

    TapText("Oak");
    // The control fills the lowest 120 units of the screen, so the list has to open above it.
    EXPECT_GT(AreaOf("DropdownList").y, 120);
    TapText("Ash");
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(Get<ITextDisplay>("It").DisplayedText(), "Ash");

    Tap("It");
    // Choosing the current option closes the list without a report.
    TapText("Ash");
    EXPECT_FALSE(dropdown.IsOpen());

    Tap("It");
    // A tap outside also closes it and keeps the choice.
    Tap(Vec2(10, 1900));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_THAT(choices, ElementsAre(2));

    // Index 2 no longer exists among the new options, so the value falls back to 0.
    dropdown.SetOptions({"Yew"});
    EXPECT_EQ(dropdown.Value(), 0);
}

}  // namespace
}  // namespace wf
