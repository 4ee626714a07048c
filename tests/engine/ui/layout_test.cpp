/*
 * Checks the areas that layout groups, fitters and grids give to their children, measured from the
 * bottom left of the screen. Show builds a tree from markup and AreaOf reads the resulting
 * rectangles; changes made afterwards are followed by a Step before they are read. Paragraph has a
 * height that depends on its width, so a wrong order of passes shows up as a wrong height, and its
 * counter reveals needless measuring.
 */
#include "engine/ui/layout.h"

#include "support/ui_test.h"

namespace wf {
namespace {

using LayoutTest = UiTest;

/// Keeps its area, as wrapped text does.
class Paragraph : public Component, public ILayoutElement {
public:
    int MeasureCount = 0;

    LayoutSize Measure(UiAxis axis) override {
        ++MeasureCount;
        const float height = 40000 / RectTransform::Of(*this)->Size().x;
        // Across, it accepts anything from 0 to 4000 and so takes the room that is left. Its
        // height relies on the width being settled already: 200 wide gives 200 high, 400 wide
        // gives 100.
        return axis == kHorizontal ? LayoutSize{0, 4000} : LayoutSize{height, height};
    }
};
WF_COMPONENT(Paragraph);

constexpr const char* kCard = R"(
    <Rect name="Card" anchor="bottom-left" width="440">
      <VerticalLayout padding="20" spacing="10"/> <ContentFitter/>
      <Rect name="Icon" size="100 50"/>
      <Rect name="Row">
        <HorizontalLayout/>
        <Rect name="Words"><Paragraph/></Rect>
        <Rect name="Switch" size="200 60"/>
      </Rect>
      <Rect name="Badge" anchor="top-right" size="30"><LayoutElement ignoreLayout="true"/></Rect>
    </Rect>)";

TEST_F(LayoutTest, NestedGroupsSettleWidthsBeforeHeights) {
    Show(kCard);
    // The inner width is 440 - 2 * 20 = 400, of which Switch leaves 200 to Words, making the row
    // 200 high. The card is then 20 + 50 + 10 + 200 + 20 = 300.
    EXPECT_THAT(AreaOf("Card"), IsRect(0, 0, 440, 300));
    EXPECT_THAT(AreaOf("Icon"), IsRect(170, 230, 100, 50));
    EXPECT_THAT(AreaOf("Words"), IsRect(20, 20, 200, 200));
    EXPECT_THAT(AreaOf("Switch"), IsRect(220, 90, 200, 60));
    EXPECT_THAT(AreaOf("Badge"), IsRect(410, 270, 30, 30));
}

TEST_F(LayoutTest, FollowsChangesOfItsChildren) {
    Show(kCard);

    Find("Switch").SetActive(false);
    Step();
    // Without Switch, Words is 400 wide and 100 high, so the card loses 100.
    EXPECT_THAT(AreaOf("Card"), IsRect(0, 0, 440, 200));

    Find("Icon").SetAsLastSibling();
    Step();
    EXPECT_THAT(AreaOf("Icon"), IsRect(170, 20, 100, 50));

    Find("Icon").Destroy();
    Step(2);
    // A single child needs no spacing: 20 + 100 + 20 = 140.
    EXPECT_THAT(AreaOf("Card"), IsRect(0, 0, 440, 140));

    Find("Card").SetActive(false);
    // The width changes while the card is inactive and has to be picked up on activation: 200
    // inside gives 200 of text, plus 40 of padding.
    Get<RectTransform>("Card").SetSizeDelta({240, 0});
    Step();
    Find("Card").SetActive(true);
    Step();
    EXPECT_THAT(AreaOf("Card"), IsRect(0, 0, 240, 240));
}

TEST_F(LayoutTest, MovingOrWaitingLaysNothingOut) {
    Show(kCard);
    const int measured = Get<Paragraph>("Words").MeasureCount;

    Get<RectTransform>("Card").SetAnchoredPosition({100, 0});
    Get<RectTransform>("Switch").SetAnchoredPosition({5, 0});
    Step(3);
    EXPECT_EQ(Get<Paragraph>("Words").MeasureCount, measured);
    // An anchored position set by hand adds to the place the layout gave: 220 + 100 from the card
    // + 5 = 325.
    EXPECT_THAT(AreaOf("Switch"), IsRect(325, 90, 200, 60));
}

TEST_F(LayoutTest, SpareRoomGoesToFlexibleChildrenOrToAlignment) {
    Show(R"(
        <Rect anchor="bottom-left" size="500 100">
          <HorizontalLayout/>
          <Rect width="100"/>
          <Rect name="One"><LayoutElement flexibleWidth="1"/></Rect>
          <Rect name="Three"><LayoutElement flexibleWidth="3"/></Rect>
        </Rect>
        <Rect anchor="bottom-left" size="500 100">
          <HorizontalLayout expand="true" spacing="20"/>
          <Rect><Paragraph/></Rect> <Rect name="Half"/>
        </Rect>
        <Rect anchor="bottom-left" size="500 100">
          <HorizontalLayout align="top-right"/>
          <Rect name="Aligned" size="40"/>
        </Rect>)");
    // The fixed child leaves 400, shared 1 to 3 as 100 and 300.
    EXPECT_THAT(AreaOf("One"), IsRect(100, 0, 100, 100));
    EXPECT_THAT(AreaOf("Three"), IsRect(200, 0, 300, 100));
    // With expand both children get (500 - 20) / 2 = 240, even though the Paragraph would accept
    // far more.
    EXPECT_THAT(AreaOf("Half"), IsRect(260, 0, 240, 100));
    EXPECT_THAT(AreaOf("Aligned"), IsRect(460, 60, 40, 40));
}

TEST_F(LayoutTest, GridWrapsToTheColumnsThatFit) {
    Show(R"(
        <Rect name="Grid" anchor="bottom-left" width="340">
          <GridLayout cellSize="100 50" spacing="10"/> <ContentFitter/>
          <Rect/> <Rect/> <Rect name="Third"/> <Rect name="Fourth"/>
        </Rect>)");
    // Three columns take 3 * 100 + 2 * 10 = 320 of 340, and a fourth would need 430. The spare 20
    // is split between both sides, and the fourth cell starts a new row at the left column.
    EXPECT_THAT(AreaOf("Grid"), IsRect(0, 0, 340, 110));
    EXPECT_THAT(AreaOf("Third"), IsRect(230, 60, 100, 50));
    EXPECT_THAT(AreaOf("Fourth"), IsRect(10, 0, 100, 50));
}

}  // namespace
}  // namespace wf
