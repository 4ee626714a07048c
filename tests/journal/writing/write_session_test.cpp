/*
 * Plays write sessions in a running street, from the picked-up page to the answer in the journal
 * and in the save file. Begin places a new page, names it in PagePickupStatus and enters the
 * session, and Open waits until the field can be typed in. A session ends either with the page
 * collected and its answer kept or with the page returned, and the page's counters tell which.
 */
#include "engine/core/files.h"
#include "engine/platform/keyboard.h"
#include "engine/scene/scene_object.h"
#include "framework/core/view.h"
#include "framework/ui/animated_widget.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/user_files.h"
#include "journal/pages/page.h"
#include "journal/writing/write_session_commands.h"
#include "journal/writing/write_session_context.h"
#include "journal/writing/write_session_signals.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

using testing::HasSubstr;
using testing::Not;

// Relative to the user's files; SavedFile makes it absolute before reading.
const Path kSaveFile = "GameSaves/_guest__GameSave.xml";

/// A page lying in the street, which counts what the session asks of it.
class CountingPage : public View, public IPage {
public:
    Ptr<IArea> ParentArea() const override { return nullptr; }
    const std::string& PageKey() const override { return key; }
    void Hide() override {}
    void Pickup() override {}
    void Collect() override { ++collected; }
    void Return() override { ++returned; }
    void HidePickupEffectUIButtons() override {}

    std::string key = "lantern";
    int collected = 0;
    int returned = 0;
};

/// The street, with a page picked up and its write session begun.
class WriteSessionTest : public StreetTest {
public:
    void SetUp() override {
        BuildStreet();
        Play("until state Idle");
        Begin();
    }

    void Begin() {
        // A new page each time, so its counters start at zero for each session.
        page = &SceneObject::Create("Lantern").AddComponent<CountingPage>();
        // The status must name the page before the session's state is entered.
        Root().Resolve<PagePickupStatus>()->Page = page.Get();
        Root().SetContextState<WriteSessionContext>();
    }
    /// Up to the moment at which the field takes words.
    void Open() {
        Play("until state WriteSession");
        // Waits for the keyboard and for the last animation to end, but for no more than 900 steps
        // of 0.02, about 18 seconds, so a session that fails to open cannot hang the test.
        for (int frame = 0; frame < 900 && (!Keyboard::IsShown() || AnimatedWidget::IsAnyWidgetAnimating()); ++frame)
            Play("wait 0.02");
        // The close button comes last.
        Play("wait 0.6");
    }

    IWriteSessionUI& Window() { return *Root().Resolve<Ref<IWriteSessionUI>>()->Get(); }
    PageModel& Lantern() { return *GameState().Journal.GetPage("lantern"); }
    std::string SavedFile() {
        // A save may still be running in the background, and the file is complete only once it has
        // finished. A file that cannot be read gives an empty string, which fails the check
        // without stopping the test.
        Root().Resolve<IGameStateService>()->FinishBackgroundSave();
        return Files::Read(UserFiles::Absolute(kSaveFile)).value_or("");
    }

    Handle<CountingPage> page;
};

TEST_F(WriteSessionTest, FinishWaitsForBothGatesAndKeepsTheAnswerOnce) {
    Open();
    // Nineteen characters are not enough even after 20 seconds, and three more bring the button
    // up. The tags are shown as typed and not read as formatting.
    Play(R"(type "<b>Nineteen</b> & s"
            wait 20
            expect no-text "I'm done"
            expect text "<b>Nineteen</b> & s")");
    Play(R"(type "o n"
            expect text "I'm done"
            key back
            tap Finish)");
    // A second tap while the window waits for the reward.
    Play("wait 0.3 \n tap 0.5 0.06 \n until state StencilReward \n wait 2");
    const std::vector<IContext*> opened = Root().State()->Children();
    // The second tap must not open a second reward.
    EXPECT_EQ(std::ranges::count(opened, std::string("StencilRewardContext"), &IContext::Name), 1);
    Play("tap 0.5 0.5 \n until state Idle \n wait 2");
    EXPECT_EQ(Lantern().Answer, "<b>Nineteen</b> & so n");
    EXPECT_TRUE(Lantern().IsCollected);
    EXPECT_EQ(page->collected, 1);
    // The four words are "<b>Nineteen</b>", "&", "so" and "n".
    EXPECT_EQ(GameState().WordsWritten, 4);
    EXPECT_THAT(SavedFile(), HasSubstr("&lt;b&gt;Nineteen&lt;/b&gt; &amp; so n"));
}

TEST_F(WriteSessionTest, ClosingKeepsAnyTextAndReturnsThePageWithoutAny) {
    Open();
    // A single space already counts as text, so the page is collected and not returned.
    Play(R"(type " "
            key back
            key back
            until state Idle)");
    EXPECT_EQ(Lantern().Answer, " ");
    EXPECT_TRUE(Lantern().IsCollected);

    // Nothing is typed in this second session, so its new page goes back.
    Begin();
    Open();
    Play("key back \n key back \n until state Idle \n wait 2");
    EXPECT_EQ(page->returned, 1);
    EXPECT_EQ(page->collected, 0);
}

TEST_F(WriteSessionTest, BackDuringTheOpeningEndsItForGood) {
    // Back is refused while a panel animates, so it is pressed until the session has ended.
    for (const float delay : {0.f, 0.4f, 0.9f, 1.5f, 2.2f, 3.f, 4.f}) {
        // The first round uses the session that SetUp has begun.
        if (delay > 0) Begin();
        Play(fmt::format("wait {}", delay));
        for (int press = 0; press < 40 && !Player().Options().DataFolder.empty(); ++press) {
            Play("key back \n wait 0.1");
            if (!Root().State() || Root().State()->Name() != "WriteSessionContext") break;
        }
        // The long wait gives any step left over from the opening time to appear, and neither the
        // button nor another state may do so.
        Play("until state Idle \n wait 6 \n expect no-text \"I'm done\" \n expect state Idle");
        EXPECT_EQ(page->returned, 1) << delay;
        EXPECT_FALSE(Window().CloseButtonVisible()) << delay;
    }
}

TEST_F(WriteSessionTest, WordsSurviveLeavingTheGameAndAreThereOnTheNextVisit) {
    Open();
    // Losing the focus alone must put the words on disk, with no wait for the autosave.
    Play(R"(type "The river at night"
            focus lost)");
    EXPECT_THAT(SavedFile(), HasSubstr("The river at night"));
    Play(R"(focus gained
            type ", and the bridge"
            wait 31)");
    // What a kill would leave: the autosave has stored the words on disk.
    EXPECT_THAT(SavedFile(), HasSubstr("The river at night, and the bridge"));
    EXPECT_FALSE(Lantern().IsCollected);

    Player().Restart();
    Play("until state Idle");
    // The restart leaves no session open, so a new page is picked up before the stored words can
    // be shown.
    Begin();
    Open();
    Play("expect text \"The river at night, and the bridge\"");
}

}  // namespace
}  // namespace wf
