#include "engine/platform/keyboard.h"
#include "gamedata/save/game_state_model.h"
#include "journal/book/journal_book_ui.h"
#include "shell/screens/journal/journal_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The morning with three pages in the journal, and the journal opened on its contents.
class JournalTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("morning-pages");
        Play("until state Idle \n wait 1");
        Open();
    }

    void Open() {
        GameState().Journal.CurrentPageIndex = static_cast<int>(JournalModel::SpecialPage::toc);
        Root().SetContextState<JournalContext>();
        Play("until state Journal \n wait 1");
    }

    static IJournalPageUIView& View(PageLabel label) {
        return *static_cast<Context&>(*Root().State()).Resolve<Ref<IJournalPageUIView>>(label)->Live();
    }
};

TEST_F(JournalTest, OpensOnTheContentsWithThePathBehindThem) {
    EXPECT_EQ(View(PageLabel::Active).CurrentMode(), JournalPageMode::TOC);
    EXPECT_EQ(View(PageLabel::Front).CurrentMode(), JournalPageMode::None);
    EXPECT_EQ(View(PageLabel::Back).CurrentMode(), JournalPageMode::Path);
    Play(R"(expect text "hello, you"
            expect text "still out there in the city"
            tap Header/Menu
            tap "Free page"
            until text "A page of your own"
            tap Header/Menu
            tap "Pages"
            tap "home"
            until text "Where do you feel at home?")");
    EXPECT_EQ(GameState().Journal.CurrentPageIndex, 1);
    EXPECT_EQ(View(PageLabel::Front).CurrentMode(), JournalPageMode::Page);
    EXPECT_EQ(View(PageLabel::Back).CurrentMode(), JournalPageMode::Page);
    EXPECT_TRUE(GameState().OpenedBlankPageJournal);
}

}  // namespace
}  // namespace wf
