/*
 * Covers views that manage a changing set of children or options: data lists, placeholders, page
 * markers, a filtered dropdown, and forms that scroll for the keyboard. Each test shows a small
 * XML tree, changes data or taps, and then reads back the children, options or positions. Steps
 * come before those checks that depend on destruction, layout or scrolling having taken place.
 */
#include "engine/platform/keyboard.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/ui/base_container_view.h"
#include "framework/ui/container_view.h"
#include "framework/ui/form_rows.h"
#include "framework/ui/scroll_snap_pagination.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These classes add nothing; they give the templates concrete types whose names can be registered
// and used in XML.
class NumberItem : public BaseContainerItem<int> {};
class NumberList : public BaseContainerView<NumberItem, int> {};
WF_COMPONENT(NumberItem);
WF_COMPONENT(NumberList);

using ListsTest = UiTest;

TEST_F(ListsTest, AContainerReusesTheViewsOfDataThatStays) {
    Show(
        R"(<Rect name="List"><NumberList containerItemTemplate="#Item"/><Rect name="Item"><NumberItem/></Rect></Rect>)");
    auto& list = Get<NumberList>("List");
    list.UpdateContainer({1, 2});
    // The handles are copied before the update, because it destroys one of these views and changes
    // the list they come from.
    const std::vector<Handle<NumberItem>> before = list.ItemViews();

    // The view of 1 goes. The first 2 takes over the existing view, while 3 and the second 2 get
    // new ones.
    list.UpdateContainer({3, 2, 2});
    Step();
    EXPECT_FALSE(before[0]);
    EXPECT_EQ(list.ItemViews()[1].Get(), before[1].Get());
    std::vector<int> onScreen;
    for (NumberItem* item : Find("List").GetComponentsInChildren<NumberItem>()) onScreen.push_back(item->Data());
    // ItemViews follows the data, 3, 2, 2, but the children don't: the kept view holds its place
    // and new views are added behind it.
    EXPECT_THAT(onScreen, ElementsAre(2, 3, 2));

    // Asking for unknown data and destroying it each log one error and do nothing else.
    EXPECT_FALSE(list.GetItemView(9));
    list.DestroyData(9);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Could not find view with data 9", "Can't delete because it is not in the list"));
}

TEST_F(ListsTest, WhatHasNoTemplateSaysSoOnceAndMakesNothing) {
    Show(R"(<Rect name="List"><NumberList/></Rect><Rect name="Dots"><ScrollSnapPagination/></Rect>)");
    // Both errors are due as soon as the views are shown. The calls below must then cope with the
    // lack of a template.
    EXPECT_THAT(TakeErrors(), ElementsAre("Container item template is null at List", HasSubstr("no toggle template")));

    Get<NumberList>("List").UpdateContainer({1, 2});
    EXPECT_FALSE(Get<NumberList>("List").CreateItemView(3));
    Get<ScrollSnapPagination>("Dots").InstantiatePagination(2);
    EXPECT_EQ(Find("List").ChildCount() + Find("Dots").ChildCount(), 0);
}

TEST_F(ListsTest, ThePlaceholderShowsOnlyInAnEmptyContainer) {
    Show(
        R"(<Rect name="Box"><ContainerView placeholderElement="#Empty"/><Rect name="Empty"/></Rect><Rect name="Thing"/>)");
    Get<ContainerView>("Box").AddChild(Find("Thing"));
    Step();
    EXPECT_FALSE(Find("Empty").IsActiveSelf());
    Find("Thing").Destroy();
    // The placeholder is back within two steps of the last child being destroyed.
    Step(2);
    EXPECT_TRUE(Find("Empty").IsActiveSelf());
}

TEST_F(ListsTest, APageMarkerSendsTheViewToItsPage) {
    Show(R"(<Rect name="Pages" size="400" anchor="top"><PagedScrollView/><Rect><Rect/><Rect/><Rect/></Rect></Rect>
        <Use template="UI/PageDots" name="Dots" pages="#Pages"/>)");
    // Each call adds to the markers already there, so three calls for one marker make three.
    for (int page = 0; page < 3; ++page) Get<ScrollSnapPagination>("Dots").InstantiatePagination(1);
    Step();
    Tap(RectTransform::Of(Find("Dots").Child(2))->ScreenRect().Center());

    EXPECT_EQ(Get<PagedScrollView>("Pages").CurrentPage(), 2);
    std::vector<bool> lit;
    for (Toggle* marker : Find("Dots").GetComponentsInChildren<Toggle>()) lit.push_back(marker->IsOn());
    EXPECT_THAT(lit, ElementsAre(false, false, true));
}

TEST_F(ListsTest, AFilterNarrowsTheOptionsAndReportsWhenTheSelectionMoves) {
    Show(R"(<Use template="UI/Rows/FilterDropdown" name="Choice"/>)");
    auto& choice = Get<FilterDropdown>("Choice");
    auto& dropdown = Get<Dropdown>("Choice");
    std::vector<std::string> reported;
    // The entry with the id "preselect" is not offered as an option, and the prompt takes index 0,
    // which puts City Clinic at 1.
    choice.SetOptions({{"17", "City Clinic"}, {"preselect", "Clash"}, {"23", "Hôpital Nord"}}, "Choose", "None found",
                      {this, [&](const std::string& id) { reported.push_back(id); }});
    EXPECT_THAT(dropdown.Options(), ElementsAre("Choose", "City Clinic", "Hôpital Nord"));
    EXPECT_FALSE(choice.OptionSelected());

    dropdown.SetValue(1);
    // Matching ignores case, for the accented letter too. City Clinic is filtered out, so the
    // selection moves to the remaining option and 23 is reported.
    choice.FilterOptions("HÔP");
    // With no match the selected id becomes "notfound", but that is not reported as a choice.
    choice.FilterOptions("zzz");
    EXPECT_THAT(reported, ElementsAre("17", "23"));
    EXPECT_THAT(dropdown.Options(), ElementsAre("None found"));
    EXPECT_EQ(choice.SelectedID(), "notfound");
}

TEST_F(ListsTest, AFormScrollsItsFieldClearOfTheKeyboard) {
    Show(R"(<Use template="UI/FormPopup"><Rect height="1200"/><Use template="UI/TextField" name="Field"/></Use>)");
    StepSeconds(0.5);
    Keyboard::SetShownHeight(800);
    // Heights are measured from the bottom, so the field has to begin below the keyboard's top
    // edge for the scroll to prove anything.
    ASSERT_LT(AreaOf("Field").y, 800);
    Tap("Field");
    StepSeconds(0.5);
    EXPECT_GT(AreaOf("Field").y, 800);
}

TEST_F(ListsTest, ContentWithoutHeightIsNotScrolled) {
    Show(R"(<Rect name="View" size="600 100"><ScrollView content="#Content"/><ScrollRectScroller/>
        <Rect name="Content" anchor="center" width="600" height="0"><Use template="UI/TextField" name="Field"/></Rect></Rect>)");
    Keyboard::SetShownHeight(800);
    Tap("Field");
    StepSeconds(0.5);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("its content has no height")));
}

}  // namespace
}  // namespace wf
