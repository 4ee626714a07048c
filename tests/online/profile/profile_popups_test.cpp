/*
 * Opens the journal's path page in the running game and works the popups for the player's title
 * and profile picture. Each test prepares the game state, opens the journal, taps through a script
 * and then reads both the popup's rows and the game state. The views live in the journal's
 * context, so the helpers work only while it is open, and change events are counted to tell a real
 * change from a mere OK.
 */
#include "online/profile/profile_popups.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/save/game_state_model.h"
#include "journal/book/journal_book_ui.h"
#include "journal/book/journal_page_ui_view.h"
#include "progression/xp/xp_bar.h"
#include "shell/screens/journal/journal_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The morning with three pages, its journal open on the path page.
class ProfilePopupsTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("morning-pages");
        Play("until state Idle \n wait 1");
    }

    // The page index has to be set before the state changes, since the journal opens on the page
    // it finds there.
    void Open() {
        GameState().Journal.CurrentPageIndex = -4;
        Root().SetContextState<JournalContext>();
        Play("until state Journal \n wait 1");
    }
    // Holds only while the journal is the root's state; the cast itself does not check that.
    static Context& Journal() { return static_cast<Context&>(*Root().State()); }
    template <class Popup, class Interface>
    static Popup& Shown() {
        // Needs the popup on screen, as Live() is null once it has closed. A view of another type
        // makes the cast throw, which fails the test.
        return dynamic_cast<Popup&>(*Journal().Resolve<Ref<Interface>>()->Live());
    }
    /// The rows as they stand from the top.
    static std::vector<int> TitlesFromTheTop() {
        const auto& view =
            dynamic_cast<EditPlayerTitlePopupUIView&>(*Journal().Resolve<Ref<IEditPlayerTitlePopupUI>>()->Live());
        std::vector<int> titles;
        // Walks the scene's children rather than Items(), because the order on screen is what
        // counts. Children without a title component, or switched off, are skipped. Needs at least
        // one row, whose parent holds the rest.
        for (SceneObject* row : view.Items().front()->Object().Parent()->Children()) {
            const auto item = row->GetComponent<PlayerTitlePopupItemUI>();
            if (item && row->IsActiveSelf()) titles.push_back(item->Title());
        }
        return titles;
    }
    static const PlayerTitlePopupItemUI& Row(int title) {
        const auto& view =
            dynamic_cast<EditPlayerTitlePopupUIView&>(*Journal().Resolve<Ref<IEditPlayerTitlePopupUI>>()->Live());
        for (const auto& item : view.Items()) {
            if (item->Title() == title) return *item;
        }
        // Throwing names the missing title in the test's failure, where a null reference would
        // crash.
        throw std::runtime_error("no row for title " + std::to_string(title));
    }
    static std::string Label(const char* key) { return Root().Resolve<Ref<LocalizationModel>>()->Get()->GetText(key); }
};

TEST_F(ProfilePopupsTest, TitlesStandUnlockedFirstAndOnlyAnOkWearsTheChosenOne) {
    // Set before the journal opens, because the path page grants further titles on top of these.
    GameState().UnlockedPlayerTitles = {46, 43, 1};
    GameState().NewPlayerTitles = {43};
    GameState().CurrentPlayerTitle = 46;
    Open();
    const auto changed = Root().Resolve<GameStateCurrentPlayerTitleChangedEvent>();
    Play("tap ActivePage/Path/Profile/Title \n wait 1");

    // Each unlocked row went to the top as it was made, the level title last; the path page had granted the other two
    // first titles. The locked ones follow in the order of their paths.
    const std::vector<int> top = TitlesFromTheTop();
    // Stops here if rows are missing, as the next line reads the first seven.
    ASSERT_GE(top.size(), 19u);
    // Made in the order 46, 43, 44, 45, 1, each going above the last, the unlocked rows read 1,
    // 45, 44, 43, 46. The locked 37 and 38 come after them.
    EXPECT_EQ(std::vector<int>(top.begin(), top.begin() + 7), (std::vector<int>{1, 45, 44, 43, 46, 37, 38}));
    EXPECT_TRUE(Row(46).Selected());
    EXPECT_TRUE(Row(43).NewShown());
    // Opening the popup empties the list at once, although row 43 still shows its mark this time.
    EXPECT_TRUE(GameState().NewPlayerTitles.empty());
    EXPECT_EQ(Row(37).Reason(), "Reach step 1 of the Drawing path");
    // Finding the text at position 0 means the reason starts with it; the level itself is left
    // open.
    EXPECT_EQ(Row(5).Reason().rfind("Reach level ", 0), 0u);
    EXPECT_EQ(Row(43).Reason(), "");

    // A locked row takes no tap; OK with the worn title changes nothing.
    Play(R"(tap "Paint Sprinkler"
            tap EditPlayerTitlePopupUI/Ok
            wait 1)");
    EXPECT_EQ(GameState().CurrentPlayerTitle, 46);
    // The event is not sent when the worn title is confirmed again, so listeners hear of real
    // changes only.
    EXPECT_EQ(changed->DispatchCount(), 0);
    EXPECT_EQ(Journal().Resolve<Ref<IEditPlayerTitlePopupUI>>()->Live(), nullptr);

    // The new mark was spent on the first opening.
    Play("tap ActivePage/Path/Profile/Title \n wait 1");
    EXPECT_FALSE(Row(43).NewShown());
    Play(R"(tap "Quiet Writer"
            tap EditPlayerTitlePopupUI/Ok
            wait 1)");
    EXPECT_EQ(GameState().CurrentPlayerTitle, 43);
    EXPECT_EQ(changed->DispatchCount(), 1);
    Play("expect no-text \"Choose a title\"");
    // The bar, hidden until the next gain, carries it too.
    const auto& bar = dynamic_cast<View&>(*Root().Resolve<Ref<IXPUIView>>()->Live());
    EXPECT_EQ(bar.Object().Find("Bar/Card/Info/Title")->GetComponent<Text>()->GetText(), "Quiet Writer");
}

TEST_F(ProfilePopupsTest, WithoutAnUnlockedTitleNothingIsSelectedAndOkOnlyCloses) {
    GameState().UnlockedPlayerTitles.clear();
    Open();
    // Cleared again because opening the path page grants titles of its own. Otherwise the popup
    // would have unlocked rows after all.
    GameState().UnlockedPlayerTitles.clear();
    Play("tap ActivePage/Path/Profile/Title \n wait 1");
    const auto& view = Shown<EditPlayerTitlePopupUIView, IEditPlayerTitlePopupUI>();
    for (const auto& item : view.Items()) EXPECT_FALSE(item->Selected()) << item->Title();
    Play("tap EditPlayerTitlePopupUI/Ok \n wait 1");
    EXPECT_EQ(GameState().CurrentPlayerTitle, 0);
}

TEST_F(ProfilePopupsTest, InHinglishTheMasteryReasonNamesThePathFirst) {
    // Set before the journal opens, so that its texts are made in this language from the start.
    Root().Resolve<LanguageStatus>()->SetCurrentLanguage(Languages::HINGLISH_LANGUAGE);
    Open();
    Play("tap ActivePage/Path/Profile/Title \n wait 1");
    // The path's name fills the first placeholder and the step the second, the reverse of the
    // English "Reach step 1 of the Drawing path".
    EXPECT_EQ(Row(37).Reason(),
              FillPlaceholders(Label("playertitle-mastery-unlock"), {Label("path-category-name-drawing"), "1"}));
}

TEST_F(ProfilePopupsTest, EveryoneHasFiveNewPicturesAndOkWearsTheChosenOne) {
    EXPECT_EQ(GameState().UnlockedProfilePictures, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(GameState().NewProfilePictures, (std::vector<int>{0, 1, 2, 3, 4}));
    Open();
    const auto changed = Root().Resolve<GameStateCurrentProfilePictureChangedEvent>();
    Play("tap ActivePage/Path/Profile/Picture \n wait 1");
    {
        // The block ends before OK closes the popup, so that the reference to its view is not used
        // afterwards.
        const auto& view = Shown<EditProfilePicturePopupUIView, IEditProfilePicturePopupUI>();
        ASSERT_EQ(view.Items().size(), 5u);
        for (const auto& item : view.Items()) EXPECT_TRUE(item->NewShown()) << item->Index();
        EXPECT_TRUE(view.Items()[0]->Selected());
        // The saved list is emptied on opening, but the marks stay visible until a picture is
        // picked. The click below then clears them on every row, not just the chosen one.
        EXPECT_TRUE(GameState().NewProfilePictures.empty());
        view.Items()[3]->Object().GetComponentInChildren<AnimatedButton>()->ClickSignal.Invoke();
        for (const auto& item : view.Items()) EXPECT_FALSE(item->NewShown()) << item->Index();
    }
    Play("tap EditProfilePicturePopupUI/Ok \n wait 1");
    EXPECT_EQ(GameState().CurrentProfilePicture, 3);
    EXPECT_EQ(changed->DispatchCount(), 1);
    const auto active = Journal().Resolve<Ref<IJournalPageUIView>>(PageLabel::Active)->Live();
    const auto& image = *dynamic_cast<JournalPageUIView&>(*active)
                             .Object()
                             .Find("Path/Profile/Picture/Disc/Face")
                             ->GetComponent<Image>();
    // Compares the sprite itself with the library's entry for picture 3, so the page must have
    // changed under the popup without being reopened.
    EXPECT_EQ(image.GetSprite(), InterfaceLibrary::Get()->GetPlayerProfilePictureInfo(3).Picture.Shared());

    // Chosen again: nothing changes. The back key closes the popup at once, and leaves the journal open.
    Play("tap ActivePage/Path/Profile/Picture \n wait 1 \n tap EditProfilePicturePopupUI/Ok \n wait 1");
    EXPECT_EQ(changed->DispatchCount(), 1);
    Play("tap ActivePage/Path/Profile/Picture \n wait 1 \n key back \n wait 0.1");
    // A tenth of a second is enough: the back key does not wait for a closing animation.
    EXPECT_EQ(Journal().Resolve<Ref<IEditProfilePicturePopupUI>>()->Live(), nullptr);
    EXPECT_EQ(Root().State()->Name(), "JournalContext");

    // Closing the journal saves the choice, and the next start marks no picture new again.
    Play("key back \n until state Idle");
    // Restarting reads the state back from disk, so the two checks after it test what was saved
    // and not what was in memory.
    Player().Restart();
    Play("until state Idle");
    EXPECT_EQ(GameState().CurrentProfilePicture, 3);
    EXPECT_TRUE(GameState().NewProfilePictures.empty());
}

}  // namespace
}  // namespace wf
