/*
 * Takes a PageView through showing, pickup, return and collecting, and checks which of its objects
 * can be seen after each. The fixture gives the journal and the library the same single page, "a",
 * and Place builds a scene around a view with that key and adds it to the context. The helpers
 * then find the shape and its effects by name in the current scene. Returning takes time, so the
 * tests step the clock before they look for the shape again.
 */
#include "journal/pages/page_view.h"

#include "gamedata/game_data_test.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "journal/journal_bindings.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class PageViewTest : public GameDataTest {
public:
    PageViewTest() {
        BindJournal(*root);
        auto gameState = std::make_shared<GameStateModel>();
        const std::vector<PageMetaModel> library{{.PageKey = "a", .PhaseKey = "normal", .BlockKey = "central"}};
        gameState->Journal.Populate(library);
        Holder<GameStateModel>().Set(gameState);
        Holder<PageMetaLibraryModel>().Set(std::make_shared<PageMetaLibraryModel>());
        Holder<PageMetaLibraryModel>().Get()->PageMetaModels = library;
        Holder<LocalizationModel>().Set(std::make_shared<LocalizationModel>());
        // Counts announcements only, whichever page they carry.
        root->Resolve<PageCollectedEvent>()->AddListener(this, [this](Handle<IPage>) { ++collected; });
    }

    /// A page with key "a", or a page with a carrier when `carried`; its flights are stepped through here.
    PageView& Place(bool carried = false) {
        // With a carrier the page names it by id and gives no shape, and the shape is then looked
        // up as "Carrier/Rolled" instead of "Page/Straight".
        scene = &Build(
            carried ? R"(<Object><Object name="Carrier"><ObjectId id="carrier"/></Object>
                                    <Object name="Page"><PageView pageKey="a" optionalVisualParentObjectId="carrier"/>
                                    </Object></Object>)"
                    : R"(<Object><Object name="Page"><PageView pageKey="a" shape="Straight"/></Object></Object>)");
        PageView& page = *scene->GetComponentInChildren<PageView>();
        root->AddView(&page, false);
        // Warnings from setting up are taken out here, so that a later look at the log does not
        // meet them.
        TakeLog(LogLevel::Warning);
        return page;
    }

    PageModel& JournalPage() { return *Holder<GameStateModel>().Get()->Journal.GetPage("a"); }
    // The flag must agree with what was passed to Place, or the lookup goes to the wrong object
    // and finds nothing.
    Ptr<SceneObject> Shape() const { return scene->Find(carriedShape ? "Carrier/Rolled" : "Page/Straight"); }
    // An effect counts as shown only if everything above it is active too, so hiding the shape
    // hides its effects.
    bool Shows(std::string_view effect) const {
        const Ptr<SceneObject> shape = Shape();
        const Ptr<SceneObject> found = shape ? shape->Find(effect) : nullptr;
        return found && found->IsActiveInHierarchy();
    }
    // Asks only whether the effect exists, active or not.
    bool Has(std::string_view effect) const { return Shape() && Shape()->Find(effect); }
    bool ShapeShows() const { return Shape() && Shape()->IsActiveInHierarchy(); }

    Ptr<SceneObject> scene;
    bool carriedShape = false;
    int collected = 0;
};

TEST_F(PageViewTest, ShowsWhatTheJournalSaysOfThePage) {
    const struct {
        bool IsFound, IsCollected, Indicator, Found;
    } cases[] = {
        {false, false, true, false},
        {true, false, true, true},
        {true, true, false, true},
    };
    // Each row sets the flags before it places a new view. The indicator shows until the page is
    // collected, and the found mark shows from the moment the page is found.
    for (const auto& each : cases) {
        JournalPage().IsFound = each.IsFound;
        JournalPage().IsCollected = each.IsCollected;
        Place();
        EXPECT_TRUE(ShapeShows());
        EXPECT_EQ(Shows("PageIndicatorEffect"), each.Indicator) << each.IsFound << each.IsCollected;
        EXPECT_EQ(Shows("IsFoundEffect"), each.Found) << each.IsFound << each.IsCollected;
        // The old scene is removed before the next row builds its own.
        scene->Destroy();
        Step();
    }
}

TEST_F(PageViewTest, AReturnedPageComesBackMarkedAsFound) {
    PageView& page = Place();
    page.Pickup();
    EXPECT_FALSE(ShapeShows());
    // The page was not found before, so the mark is not merely hidden: there is none yet.
    EXPECT_FALSE(Has("IsFoundEffect"));

    page.Return();
    // A second call must neither bring the page back sooner nor disturb its return: it is still
    // hidden after half a second and shown after a whole one.
    page.Return();
    StepSeconds(0.5);
    EXPECT_FALSE(ShapeShows());
    StepSeconds(0.5);
    EXPECT_TRUE(ShapeShows());
    EXPECT_TRUE(Shows("IsFoundEffect"));
    EXPECT_TRUE(Shows("PageIndicatorEffect"));

    // A second pickup has the mark go and come back with the shape.
    page.Pickup();
    EXPECT_FALSE(Shows("IsFoundEffect"));
    page.Return();
    StepSeconds(1);
    EXPECT_TRUE(Shows("IsFoundEffect"));
}

TEST_F(PageViewTest, ACollectedPageStaysHiddenAndIsAnnouncedOnce) {
    PageView& page = Place();
    page.Collect();
    StepSeconds(1);
    EXPECT_EQ(collected, 0) << "no card, nothing to collect";

    // Only after a pickup does collecting count. The second Collect adds no announcement, and the
    // Return after it does not bring the shape back.
    page.Pickup();
    page.Collect();
    page.Collect();
    page.Return();
    StepSeconds(1);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(ShapeShows());
}

TEST_F(PageViewTest, APageWithACarrierTakesItAlong) {
    carriedShape = true;
    PageView& page = Place(true);
    EXPECT_TRUE(ShapeShows());

    page.Hide();
    // Hide switches off the carrier itself, not just the shape on it.
    EXPECT_FALSE(scene->Find("Carrier")->IsActiveSelf());
    EXPECT_FALSE(ShapeShows());
    page.Show();
    EXPECT_TRUE(ShapeShows());

    // Destroying the page must also take the shape that hangs under the carrier, a separate object
    // beside the page.
    scene->Find("Page")->Destroy();
    Step();
    EXPECT_FALSE(Shape());
}

TEST_F(PageViewTest, APageTheJournalLacksShowsNoEffectButCanStillBeTapped) {
    Holder<GameStateModel>().Get()->Journal.Pages.clear();
    // Built by hand because Place would throw away the warning checked below.
    scene = &Build(R"(<Object><Object name="Page"><PageView pageKey="a" shape="Straight"/></Object></Object>)");
    root->AddView(scene->GetComponentInChildren<PageView>().Get(), false);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::Contains(HasSubstr("page-key 'a' cannot be found in the journal")));
    EXPECT_TRUE(ShapeShows());
    EXPECT_FALSE(Has("PageIndicatorEffect"));
    EXPECT_FALSE(Has("IsFoundEffect"));
}

}  // namespace
}  // namespace wf
