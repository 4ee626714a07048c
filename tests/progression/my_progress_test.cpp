/*
 * Plays the running game to check when a newly earned title brings up the progress popup, how long
 * that popup ignores input and where it leads. Tests that go through the street write the new
 * titles and visited blocks into the game state first, then call Explore. One test builds the view
 * by hand instead, to measure the pop-in apart from the state that normally drives it.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/core/ref.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "progression/my_progress/my_progress_popup.h"
#include "shell/idle/idle_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The park with the lessons done and the whole city open; downtown not yet visited.
class MyProgressTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("city-map");
        Play("until state Idle \n wait 1");
    }

    // Enters the idle state anew; the half second lets it move on to the reward state. Titles and
    // visited blocks must be set before this call.
    void Explore() {
        Root().SetContextState<IdleContext>();
        Play("wait 0.5");
    }

    /// A popup of its own, in the street's state, for the view's own behaviour.
    static IPopupUIView& Popup() {
        auto& idle = static_cast<Context&>(*Root().State());
        idle.Bind<Ref<IPopupUIView>>();
        // The caller has to destroy this view's game object when done. The cast below throws if
        // the view does not implement the interface.
        const Ptr<View> view = InstantiateUIView(idle, "Views/UI/MyProgress_PopupUI");
        return dynamic_cast<IPopupUIView&>(*view);
    }

    static std::string TextAt(IPopupUIView& popup, const std::string& path) {
        return popup.GetGameObject().Find(path)->GetComponent<Text>()->GetText();
    }
};

TEST_F(MyProgressTest, ANewTitleIsAnnouncedOnlyOnceDowntownWasVisited) {
    struct Case {
        std::vector<int> titles;
        bool downtown;
        bool announced;
    };
    const Case cases[] = {{{46}, false, false}, {{}, true, false}, {{46}, true, true}};
    for (const Case& c : cases) {
        GameState().NewPlayerTitles = c.titles;
        // Removes every earlier entry, so no case inherits the visit from the one before it.
        std::erase(GameState().VisitedBlocks, "downtown");
        if (c.downtown) GameState().VisitedBlocks.push_back("downtown");
        Explore();
        const bool announced = Root().State() && dynamic_cast<MyProgressRewardContext*>(&*Root().State());
        EXPECT_EQ(announced, c.announced) << c.titles.size() << c.downtown;
    }
}

TEST_F(MyProgressTest, WithoutANewTitleTheStateGivesWayAtOnce) {
    // The reward state is entered directly, past the street's own check, so it has to leave by
    // itself when the list is empty.
    GameState().NewPlayerTitles.clear();
    Root().SetContextState<MyProgressRewardContext>();
    Play("wait 0.5 \n expect state Idle \n expect no-object MyProgress_PopupUI");
}

TEST_F(MyProgressTest, TheTitleFormNamesThePathAndIgnoresTouchesUntilItHasSettled) {
    // The popup's own state would open the journal on a touch; here the street stays.
    GameState().NewPlayerTitles = {46};
    GameState().VisitedBlocks.push_back("downtown");
    Explore();
    // Explore has already waited 0.5 s, so the first tap comes about 1.5 s in and the second about
    // 3.1 s in. The pop-in lasts roughly 2.5 s, so only the second one counts.
    Play("expect state MyProgressReward \n wait 1 \n tap 0.5 0.5 \n wait 1 \n expect state MyProgressReward");
    Play("wait 0.6 \n tap 0.5 0.5 \n until state Journal");
}

TEST_F(MyProgressTest, TheBackKeyLeadsOnAsATouchDoesOnceThePopupHasSettled) {
    GameState().NewPlayerTitles = {46};
    GameState().VisitedBlocks.push_back("downtown");
    Explore();
    Play("expect state MyProgressReward \n wait 1 \n key back \n wait 1 \n expect state MyProgressReward");
    Play("wait 0.6 \n key back \n until state Journal \n until text \"My path\"");
}

TEST_F(MyProgressTest, ThePopInLastsItsDurationAndEndsOnTheCurvesLastValues) {
    IPopupUIView& popup = Popup();
    const auto localization = Root().Resolve<Ref<LocalizationModel>>()->Shared();
    popup.OnLevelUpProgress(localization, PathCategory::Selfcare, "player-title-46");
    EXPECT_TRUE(popup.IsPoppingIn());
    EXPECT_EQ(TextAt(popup, "Title/Card/Heading"), localization->GetText("myprogress-title-upgrade-mind"));
    EXPECT_EQ(TextAt(popup, "Title/Card/Name"), "Wall Dreamer");
    EXPECT_EQ(TextAt(popup, "Title/Card/Go/Label"), localization->GetText("table-of-contents-path"));
    // Brackets the length of the pop-in: still running after 2.4 s, over after 2.6 s.
    Play("wait 2.4");
    EXPECT_TRUE(popup.IsPoppingIn());
    Play("wait 0.2");
    EXPECT_FALSE(popup.IsPoppingIn());
    SceneObject& root = popup.GetGameObject();
    EXPECT_FLOAT_EQ(root.Find("Title")->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FLOAT_EQ(root.Find("Sticker")->GetComponent<CanvasGroup>()->Alpha(), 0);
    for (const char* layer : {"Layers/One", "Layers/Two", "Layers/Three"})
        EXPECT_FLOAT_EQ(root.Find(layer)->LocalScale().x, 1) << layer;
    root.Destroy();
}

}  // namespace
}  // namespace wf
