/*
 * Builds the journal's wisdoms page and help page from markup and checks the objects they spawn.
 * The wisdoms tests pass a list to `Build`, let a frame run, and read the spawned separators and
 * slots back as short strings that can be compared whole. The help test fills a localization model
 * first, because the columns take their texts from it by key.
 */
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/localization/localization_model.h"
#include "journal/book/journal_help_visual_ui.h"
#include "journal/book/journal_wisdoms_visual_ui.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The two tints alternate with the pictures: wisdom 3 is coral and wisdom 6 is teal.
const Color kCoral = *Color::FromHex("#ff5d5d");
const Color kTeal = *Color::FromHex("#19b5a5");

/// The wisdoms page of the game's content, on a page as wide as the journal's.
class WisdomsPageTest : public UiTest {
public:
    WisdomsPageTest() {
        Show(R"(<Rect name="Page" anchor="stretch-top" width="900"><Use template="Pages/UI/Wisdoms"/></Rect>)");
        page = &Get<JournalWisdomsVisualUI>("Wisdoms");
    }

    void Build(const std::vector<std::optional<std::string>>& wisdoms) {
        page->Build(wisdoms);
        Step();
    }
    std::string Counter() const { return Find("Pill").Find("Label")->GetComponent<Text>()->GetText(); }

    /// Each slot of the last build as "number side text", with " +picture" where a stencil is shown.
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        bool separated = false;
        for (const Handle<SceneObject>& each : page->SpawnedObjects()) {
            EXPECT_TRUE(each && each->IsActiveInHierarchy());
            if (each->Name() == "Separator") {
                EXPECT_FALSE(separated) << "two separators in a row";
                separated = true;
                continue;
            }
            EXPECT_TRUE(separated) << "a slot without its separator";
            separated = false;
            const SceneObject& card = *each->Find("Card");
            std::string slot = card.Find("Number")->Find("Label")->GetComponent<Text>()->GetText();
            slot += each->Name().starts_with("Left") ? " L" : " R";
            // A slot without a wisdom has no `Text` child and gives "8 R", while a wisdom with
            // empty text gives "4 R " with a space at the end. The comparison of strings relies on
            // that difference.
            if (const Ptr<SceneObject> text = card.Find("Text")) slot += " " + text->GetComponent<Text>()->GetText();
            if (const Ptr<SceneObject> picture = each->Find("Picture")) {
                const Image& image = *picture->GetComponent<Image>();
                // A `Picture` child may be there without a sprite, so its presence alone does not
                // count as a picture.
                if (image.GetSprite()) slot += " +picture";
            }
            slots.push_back(slot);
        }
        return slots;
    }
    // `slot` counts from 0 and a separator stands before each slot, so slot 2, which is wisdom 3,
    // is found at index 5.
    const Image& Picture(int slot) const {
        return *page->SpawnedObjects()[slot * 2 + 1]->Find("Picture")->GetComponent<Image>();
    }

    JournalWisdomsVisualUI* page = nullptr;
};

// The strings `Slots` gives for unfilled slots, with odd numbers on the left: `Empty(8, 9)` is "8
// R" and "9 L".
std::vector<std::string> Empty(int from, int to) {
    std::vector<std::string> slots;
    for (int number = from; number <= to; ++number)
        slots.push_back(fmt::format("{} {}", number, number % 2 ? "L" : "R"));
    return slots;
}

TEST_F(WisdomsPageTest, NoWisdomLeavesTwentyThreeNumberedSlotsLeftAndRight) {
    Build({});
    EXPECT_EQ(Counter(), "0/23");
    // 23 slots, each with its separator, make 46 objects.
    EXPECT_EQ(page->SpawnedObjects().size(), 46u);
    EXPECT_EQ(Slots(), Empty(1, 23));
}

TEST_F(WisdomsPageTest, SevenWisdomsFillTheFirstSlotsWithAPictureOnTheThirdAndSixth) {
    std::vector<std::optional<std::string>> wisdoms;
    for (int i = 1; i <= 7; ++i) wisdoms.push_back("w" + std::to_string(i));
    wisdoms[3] = std::nullopt;  // a key without a dialog
    Build(wisdoms);

    EXPECT_EQ(Counter(), "7/23");
    // Wisdom 4 has no text but still counts towards the 7 and takes a text card, hence the space
    // after "4 R".
    std::vector<std::string> expected = {"1 L w1", "2 R w2",          "3 L w3 +picture", "4 R ",
                                         "5 L w5", "6 R w6 +picture", "7 L w7"};
    const std::vector<std::string> rest = Empty(8, 23);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(Slots(), expected);

    // The pictures by number, each with its tint.
    const auto stencil = [](std::string_view name) {
        return Resources::Load<Sprite>(fmt::format("StencilShapes/FreeShapes/{}", name));
    };
    EXPECT_EQ(Picture(2).GetSprite(), stencil("Dove"));
    EXPECT_EQ(Picture(2).GetColor(), kCoral);
    EXPECT_EQ(Picture(5).GetSprite(), stencil("Leaf"));
    EXPECT_EQ(Picture(5).GetColor(), kTeal);
}

TEST_F(WisdomsPageTest, MoreThanTwentyThreeAreCountedButOnlyTwentyThreeLaidOut) {
    std::vector<std::optional<std::string>> wisdoms(30, std::string("kind"));
    Build(wisdoms);
    EXPECT_EQ(Counter(), "30/23");
    const std::vector<std::string> slots = Slots();
    ASSERT_EQ(slots.size(), 23u);
    // Every third slot has a picture, so 23 slots hold them at 3, 6, 9, 12, 15, 18 and 21, which
    // makes 7.
    int pictures = 0;
    for (const std::string& slot : slots) pictures += slot.ends_with("+picture");
    EXPECT_EQ(pictures, 7);
    EXPECT_EQ(slots.back(), "23 L kind");
}

TEST_F(WisdomsPageTest, EachBuildReplacesTheLastAndAnEqualListKeepsIt) {
    Build({"one"});
    // Index 0 is the first separator, so index 1 is the slot of wisdom 1. Its identity shows
    // whether a build kept the objects or made new ones.
    const Handle<SceneObject> first = page->SpawnedObjects()[1];
    Build({"one"});
    EXPECT_EQ(page->SpawnedObjects()[1].Get(), first.Get());

    Build({"one", "two"});
    Step();
    // The handle no longer holds an object once the changed list has replaced the slots. The size
    // of 46 below shows that the new slots were not added to the old ones.
    EXPECT_FALSE(first);
    EXPECT_EQ(page->SpawnedObjects().size(), 46u);
    EXPECT_EQ(Slots()[1], "2 R two");
    // The templates, which come first, never show.
    for (const char* name :
         {"Separator", "LeftClean", "LeftImage", "LeftEmpty", "RightClean", "RightImage", "RightEmpty"}) {
        EXPECT_FALSE(Find(name).IsActiveSelf()) << name;
    }
}

using WisdomsPicturesTest = UiTest;

// The page is given one sprite but two tints. Wisdom 3 uses up the sprite, so wisdom 6, the next
// that should have a picture, finds none: it is warned about and falls back to the template with
// text alone.
TEST_F(WisdomsPicturesTest, TooFewPicturesLeaveTheirSlotsWithTextAlone) {
    Show(R"(<Rect name="Wisdoms" size="900 3000">
        <JournalWisdomsVisualUI leftClean="#LeftClean" leftImage="#LeftImage" leftEmpty="#LeftEmpty"
                                rightClean="#RightClean" rightImage="#RightImage" rightEmpty="#RightEmpty"
                                stencilSprites="StencilShapes/FreeShapes/Dove" stencilColors="coral, teal"/>
        <VerticalLayout/>
        <Repeat count="6" index="i">
          <Rect name="{pick(i, 'LeftClean', 'LeftImage', 'LeftEmpty', 'RightClean', 'RightImage', 'RightEmpty')}"
                height="50">
            <JournalWisdomItem text="#Text" indexText="#Number" image="#Picture"/>
            <Rect name="Number"><Text/></Rect><Rect name="Text"><Text/></Rect><Rect name="Picture"><Image/></Rect>
          </Rect>
        </Repeat></Rect>)");
    auto& page = Get<JournalWisdomsVisualUI>("Wisdoms");
    page.Build({"a", "b", "c", "d", "e", "f"});
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("has no stencil picture and tint for wisdom 6")));
    // No separator in this page; the slots alone, the third with its picture and the sixth without.
    ASSERT_EQ(page.SpawnedObjects().size(), 23u);
    // Without separators the index is the wisdom's number less one, so 2 is wisdom 3 and 5 is
    // wisdom 6.
    EXPECT_EQ(page.SpawnedObjects()[2]->Name(), "LeftImage");
    EXPECT_EQ(page.SpawnedObjects()[5]->Name(), "RightClean");
}

using HelpPageTest = UiTest;

// An item's `Icon` decides which of the two prefabs its column is made from. Both prefabs are
// inactive in the markup, so the check that each column is active also shows that the copies were
// switched on.
TEST_F(HelpPageTest, BuildsAStoryColumnWithoutAnIconAndAnIconColumnWithOne) {
    Show(R"(<Rect name="Help" size="900 1600">
        <JournalHelpVisualUI storyColumnPrefab="#Story" iconColumnPrefab="#WithIcon" columnContainer="#Columns">
          <columns>
            <Item TitleTextKey="hello-title" TextKey="hello-text"/>
            <Item TitleTextKey="city-title" TextKey="city-text" Icon="Icons/map"/>
          </columns>
        </JournalHelpVisualUI>
        <Rect name="Columns"><VerticalLayout/></Rect>
        <Rect name="Story" height="100" active="false"><JournalHelpColumnUI titleText="#Title" text="#Text"/>
          <Rect name="Title"><Text/></Rect><Rect name="Text"><Text/></Rect></Rect>
        <Rect name="WithIcon" height="100" active="false">
          <JournalHelpColumnUI titleText="#Title" text="#Text" image="#Icon"/>
          <Rect name="Title"><Text/></Rect><Rect name="Text"><Text/></Rect><Rect name="Icon"><Image/></Rect></Rect>
        </Rect>)");
    LocalizationModel localization;
    for (const char* key : {"hello-title", "hello-text", "city-title", "city-text"}) {
        LocalizationMap map{.Key = key};
        // The translation differs from its key, so a column that showed the bare key would fail
        // the comparison.
        map.Translations.push_back({"English", std::string("In English: ") + key});
        localization.LocalizationMaps.push_back(map);
    }
    auto& help = Get<JournalHelpVisualUI>("Help");
    help.Initialize(localization);
    Step();

    std::vector<std::string> built;
    for (const Handle<JournalHelpColumnUI>& column : help.Columns()) {
        ASSERT_TRUE(column && column->Object().IsActiveInHierarchy());
        EXPECT_EQ(column->Object().Parent()->Name(), "Columns");
        std::string line = column->Object().Name() + ": " +
                           column->Object().Find("Title")->GetComponent<Text>()->GetText() + " / " +
                           column->Object().Find("Text")->GetComponent<Text>()->GetText();
        // The story prefab has no `Icon` child, so the search gives null there and the line gets
        // no "+map".
        if (const Ptr<SceneObject> icon = column->Object().Find("Icon")) {
            if (icon->GetComponent<Image>()->GetSprite() == Resources::Load<Sprite>("Icons/map")) line += " +map";
        }
        built.push_back(line);
    }
    EXPECT_THAT(built, ElementsAre("Story: In English: hello-title / In English: hello-text",
                                   "WithIcon: In English: city-title / In English: city-text +map"));
}

}  // namespace
}  // namespace wf
