/*
 * Opens the journal on its contents and goes through its menu to the wisdoms and the help,
 * checking the mode of the active page, the text on screen and the objects built for it. The
 * fixture takes the locale as an argument, so a derived one runs the same steps in German.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "journal/book/journal_book_ui.h"
#include "journal/book/journal_help_visual_ui.h"
#include "journal/book/journal_page_ui_view.h"
#include "journal/book/journal_wisdoms_visual_ui.h"
#include "shell/screens/journal/journal_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The morning with three pages in the journal and the pigeon's seven wisdoms heard, opened on the contents.
class JournalSpecialPagesTest : public StreetTest {
public:
    explicit JournalSpecialPagesTest(std::string locale = "en_US") : StreetTest(GameOptions{.Locale = locale}) {}

    void SetUp() override {
        StartFrom("wise-pages");
        Play("until state Idle \n wait 1");
        // The index is set before the journal is entered, because the book opens on the page that
        // the game state names.
        GameState().Journal.CurrentPageIndex = static_cast<int>(JournalModel::SpecialPage::toc);
        Root().SetContextState<JournalContext>();
        Play("until state Journal \n wait 1");
    }
    static JournalPageUIView& Active() {
        // The cast is unchecked, so this may be called only while the journal is the current
        // state.
        auto& journal = static_cast<Context&>(*Root().State());
        return dynamic_cast<JournalPageUIView&>(*journal.Resolve<Ref<IJournalPageUIView>>(PageLabel::Active)->Live());
    }
    /// Opens the menu and takes one of its entries.
    void Choose(std::string_view entry) {
        Play(fmt::format("tap Header/Menu \n wait 1 \n tap Strip/{} \n wait 1", entry));
    }
};

TEST_F(JournalSpecialPagesTest, TheMenuLeadsToTheWisdomsFoundAndToTheHelp) {
    Choose("Wisdoms");
    EXPECT_EQ(Active().CurrentMode(), JournalPageMode::Wisdoms);
    Play(R"(expect text "7/23"
            expect text "Feelings are weather. You are the sky they pass through.")");
    const auto& wisdoms = *Active().Object().GetComponentInChildren<JournalWisdomsVisualUI>();
    // Twice the 23 of the counter, so the wisdoms not yet heard have objects too. It is an
    // assertion because the next lines index into the list.
    ASSERT_EQ(wisdoms.SpawnedObjects().size(), 46u);
    EXPECT_EQ(wisdoms.SpawnedObjects()[5]->Name(), "LeftImage");
    EXPECT_TRUE(wisdoms.SpawnedObjects()[5]->Find("Picture")->GetComponent<Image>()->GetSprite());

    Choose("Help");
    EXPECT_EQ(Active().CurrentMode(), JournalPageMode::Help);
    Play(R"(expect text "The city"
            expect text "Drag the street to walk")");
    const auto& help = *Active().Object().GetComponentInChildren<JournalHelpVisualUI>();
    EXPECT_EQ(help.Columns().size(), 7u);
    // Built once, so a second showing adds nothing.
    Choose("Wisdoms");
    Choose("Help");
    EXPECT_EQ(help.Columns().size(), 7u);
    // The list alone could hide a rebuild that replaced its entries and left the old objects in
    // the scene, so the parent's children are counted as well.
    EXPECT_EQ(help.Columns().front()->Object().Parent()->Children().size(), 7u);
    Play("key back \n until state Idle");
}

class JournalSpecialPagesInGermanTest : public JournalSpecialPagesTest {
public:
    JournalSpecialPagesInGermanTest() : JournalSpecialPagesTest("de_DE") {}
};

TEST_F(JournalSpecialPagesInGermanTest, TheHelpIsInTheLanguageOfTheGame) {
    Choose("Help");
    // The English heading must be gone too, since a fallback beside the German text would pass the
    // first check.
    Play(R"(expect text "Die Stadt"
            expect no-text "The city")");
}

}  // namespace
}  // namespace wf
