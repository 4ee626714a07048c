/*
 * Checks dragging, flinging, wheel scrolling and page turning. ShowList builds a 1000 high view
 * onto a 5000 high list, and ShowPages a pager whose first page holds a list of its own. The tests
 * steer them with touches and simulated time, then read the offset, the areas or the page numbers
 * collected in pages. How long a finger rests before Release matters, since it decides whether the
 * content coasts on.
 */
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/paged_scroll_view.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

class ScrollViewTest : public UiTest {
protected:
    ScrollView& ShowList() {
        Show(R"(
            <Rect name="View" anchor="bottom-left" size="500 1000">
              <ScrollView/>
              <Rect name="Content" anchor="stretch-top">
                <VerticalLayout/> <ContentFitter/>
                <Rect name="First" height="1000"><Button/></Rect>
                <Rect name="Middle" height="3900"/>
                <Rect name="Last" height="100"/>
              </Rect>
            </Rect>)");
        return Get<ScrollView>("View");
    }

    PagedScrollView& ShowPages() {
        Show(R"(
            <Rect name="View" anchor="bottom-left" size="1000">
              <PagedScrollView/>
              <Rect>
                <Rect name="Template" active="false"/>
                <Rect><ScrollView/> <Rect anchor="stretch-top" height="3000"/></Rect>
                <Rect name="Second"/> <Rect name="Third"/>
              </Rect>
            </Rect>)");
        // The listener is added after Show, so pages holds only what is reported from here on.
        Get<PagedScrollView>("View").PageChanged.AddListener(this, [this](int page) { pages.push_back(page); });
        return Get<PagedScrollView>("View");
    }

    std::vector<int> pages;
};

TEST_F(ScrollViewTest, ADragTakesThePressFromAButtonButAWobbleDoesNot) {
    ScrollView& view = ShowList();
    int clicks = 0;
    Get<Button>("First").Clicked.AddListener(this, [&] { ++clicks; });

    Press({250, 200});
    MoveTo({252, 206});
    Release();
    // A finger that strays by (2, 6) still clicks.
    EXPECT_EQ(clicks, 1);

    Press({250, 200});
    MoveTo({250, 500}, 10);
    // Resting the finger lets its speed die away, so Release adds no coasting and the offset stays
    // at the 300 dragged.
    StepSeconds(0.5);
    Release();
    StepSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.Offset().y, 300, 0.1);
}

TEST_F(ScrollViewTest, AFlingCoastsUntilTouchedAndAnOverrunSpringsBack) {
    ScrollView& view = ShowList();
    Press({250, 900});
    MoveTo({250, 100}, 10);
    // The list is already at its start, so the pull of 800 meets resistance and moves it by less
    // than 300.
    EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Release();
    StepSeconds(1);
    EXPECT_NEAR(view.Offset().y, 0, 0.01);

    Press({250, 200});
    MoveTo({250, 500}, 10);
    Release();
    StepSeconds(0.3);
    const float coasted = view.Offset().y;
    EXPECT_GT(coasted, 500);
    Press({250, 200});
    Step(5);
    // The touch has to stop the coasting at once, hence the exact comparison after five more
    // steps.
    EXPECT_EQ(view.Offset().y, coasted);
}

TEST_F(ScrollViewTest, WheelAndCodeStayInRange) {
    ScrollView& view = ShowList();
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);

    // The wheel acts on what lies under the mouse, so the pointer is put over the view first.
    Input::PostTouchMove(Input::kMouseTouchId, {250, 500});
    Input::PostWheel(-1000);
    Step();
    EXPECT_EQ(view.VerticalNormalizedPosition(), 0);

    view.ScrollIntoView(Get<RectTransform>("First"));
    EXPECT_THAT(AreaOf("First"), IsRect(0, 0, 500, 1000));

    Get<RectTransform>("Middle").SetSizeDelta({0, 9000});
    // No Step follows the resize, so the end has to be worked out from the new height of 1000 +
    // 9000 + 100 = 10100, not from the old 5000.
    view.SetVerticalNormalizedPosition(0);
    EXPECT_THAT(AreaOf("Last"), IsRect(0, 0, 500, 100));
}

TEST_F(ScrollViewTest, PagesSnapAndTakeTheDragsThatAListOnThemRefuses) {
    ShowPages();
    // The drag starts on the vertical list of the first page, which leaves sideways movement to
    // the pager. At 300 of 1000 and with the finger at rest, the page snaps back and 0 is
    // reported.
    Press({800, 500});
    MoveTo({500, 500}, 10);
    StepSeconds(0.5);
    Release();
    StepSeconds(1);

    // Half that distance is enough to turn the page when the finger is still moving at Release.
    Press({800, 500});
    MoveTo({650, 500}, 5);
    Release();
    StepSeconds(1);

    EXPECT_THAT(pages, ElementsAre(0, 1));
    EXPECT_THAT(AreaOf("Second"), IsRect(0, 0, 1000, 1000));
}

TEST_F(ScrollViewTest, OnlyExistingPagesCanBeTurnedTo) {
    PagedScrollView& view = ShowPages();
    // The inactive Template is not counted, so the pages are 0 to 2; -1 and 3 are ignored without
    // a report.
    for (const int page : {-1, 3, 2}) view.ChangePage(page);
    EXPECT_THAT(pages, ElementsAre(2));

    Find("Third").Destroy();
    StepSeconds(1);
    // Losing the current page moves the view to the last one left and reports it.
    EXPECT_THAT(pages, ElementsAre(2, 1));
    EXPECT_THAT(AreaOf("Second"), IsRect(0, 0, 1000, 1000));
}

}  // namespace
}  // namespace wf
