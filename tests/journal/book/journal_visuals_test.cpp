/*
 * Checks how the journal draws a standard page, its table of contents and the turning book, along
 * with the helper that colours a text's first character. Each fixture builds a small widget tree
 * from markup and keeps a pointer to the component under test. Page tests store pictures under the
 * identifier of a player and a page key, then wait for the threaded load before they look at the
 * sprite. Warnings are taken from the log where a test expects them.
 */
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/ui/animated_widget.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/hinglish.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/journal_model.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "journal/book/animated_journal.h"
#include "journal/book/journal_page_visual_ui.h"
#include "journal/book/journal_toc_visual_ui.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "support/ui_test.h"

#include <chrono>
#include <thread>

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ColourInitialTest, WrapsTheFirstCharacterInColourAndSize) {
    // Channels are cut down to whole numbers, not rounded: 0.48 * 255 = 122.4 gives 7A and 0.36 *
    // 255 = 91.8 gives 5B. The alpha of 0.5 leaves no trace in the tag.
    const Color violet{0.48f, 0.36f, 1.f, 0.5f};
    EXPECT_EQ(JournalPageVisualUI::ColourInitial("Why?", violet, 84), "<color=#7A5BFF><size=84>W</size></color>hy?");
    EXPECT_EQ(JournalPageVisualUI::ColourInitial("W", violet, 84), "<color=#7A5BFF><size=84>W</size></color>");
    // A character of several bytes stays whole; channels outside 0..1 are clamped.
    EXPECT_EQ(JournalPageVisualUI::ColourInitial("Ünd", {2.f, -1.f, 0.f, 1.f}, 9),
              "<color=#FF0000><size=9>Ü</size></color>nd");
    // The first letter and its vowel sign are two code points but one visible character, so both
    // go inside the tags.
    EXPECT_EQ(JournalPageVisualUI::ColourInitial("किताब", violet, 84), "<color=#7A5BFF><size=84>कि</size></color>ताब");
    // Hindi's layout puts the short i before its letter, which must not be parted from it either.
    const std::string legacy = ToHinglishFontText("दिन");
    // The first six bytes hold the vowel sign and the letter after it; a cut after the sign alone
    // would part them.
    EXPECT_EQ(JournalPageVisualUI::ColourInitial(legacy, violet, 84),
              "<color=#7A5BFF><size=84>" + legacy.substr(0, 6) + "</size></color>" + legacy.substr(6));
    // Empty text stays empty, with no pair of tags around nothing.
    EXPECT_EQ(JournalPageVisualUI::ColourInitial("", violet, 84), "");
}

class StandardPageTest : public UiTest {
public:
    StandardPageTest() {
        Show(R"(<Rect name="Standard" size="900 1200">
            <JournalPageVisualUI polaroid="#Picture" polaroidButton="#Polaroid" collectStencilButton="#Claim"
                                 questionTitleText="#Title" questionDescriptionText="#Question" answerText="#Answer"
                                 pageNumberText="#Number" descriptionFirstCharacterColor="#ff0000"
                                 descriptionFirstCharacterSize="80"/>
            <Rect name="Polaroid" size="400 300" position="0 400"><Button/><AnimatedButton/>
              <Rect name="Picture"><Image sprite="UI/Art/polaroid-missing"/></Rect></Rect>
            <Rect name="Number" size="100" position="400 500"><Text/></Rect>
            <Rect name="Title" size="800 100" position="0 150"><Text/></Rect>
            <Rect name="Question" size="800 100" position="0 50"><Text richText="true"/></Rect>
            <Rect name="Answer" size="800 300" position="0 -300"><Panel/><TextField text="#AnswerText"/>
              <Rect name="AnswerText"><Text richText="false"/></Rect></Rect>
            <Rect name="Claim" size="300 120" position="0 -550" active="false"><Image/><Button/></Rect>
            </Rect>)");
        visual = &Get<JournalPageVisualUI>("Standard");
        // Taken before the first `UpdatePage`, while the image still has the sprite from the
        // markup.
        placeholder = Polaroid().GetSprite();
    }

    Image& Polaroid() { return Get<Image>("Picture"); }
    // Shows a page with fixed texts and returns once its picture has loaded or the wait has run
    // out. The player is "ann", so a stored picture is found only under an identifier made with
    // that name. The last argument keeps the claim button off.
    void ShowPage(const std::string& key) {
        visual->UpdatePage("ann", key, "Home", "Where?", "<b>mine</b>", "2", false);
        Settle();
    }
    /// The picture is decoded on a thread of its own, which the stepped clock does not wait for.
    void Settle() {
        // The sleep gives the loading thread real time and `Step` gives the page a frame to take
        // up the result. The limit of 2000 rounds lets a load that never ends fail the checks
        // instead of hanging the test.
        for (int frame = 0; frame < 2000 && visual->IsLoadingPolaroid(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    JournalPageVisualUI* visual = nullptr;
    std::shared_ptr<Sprite> placeholder;
};

TEST_F(StandardPageTest, AMissingPolaroidBringsBackThePlaceholderAfterAPicture) {
    // The width of 64 serves as a mark by which the loaded texture is recognised below.
    Picture photo(64, 40);
    ASSERT_TRUE(PersistentTextureHelper::StoreTexture2D(photo, PolaroidCameraView::IdentifierOf("ann", "home")));
    ShowPage("home");
    ASSERT_NE(Polaroid().GetSprite(), placeholder);
    EXPECT_EQ(Polaroid().GetSprite()->GetTexture()->Width(), 64);

    // No picture is stored for this key, so the sprite of the page before must not stay on show.
    ShowPage("away");
    EXPECT_EQ(Polaroid().GetSprite(), placeholder);
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(HasSubstr("Could not find polaroid texture for page with key 'away'.")));
    EXPECT_EQ(Get<Text>("Question").GetText(), "<color=#FF0000><size=80>W</size></color>here?");
    // The player's answer is kept as typed, tags included, while the question above is given tags
    // for its first character.
    EXPECT_EQ(Get<TextField>("Answer").GetText(), "<b>mine</b>");
}

TEST_F(StandardPageTest, APageOverTakenWhileItsPictureLoadsShowsTheLaterOne) {
    Picture wide(64, 40);
    Picture tall(20, 50);
    PersistentTextureHelper::StoreTexture2D(wide, PolaroidCameraView::IdentifierOf("ann", "first"));
    PersistentTextureHelper::StoreTexture2D(tall, PolaroidCameraView::IdentifierOf("ann", "second"));
    // Called without waiting, so the load of the first picture can still be running when the
    // second page is asked for. The widths 64 and 20 tell which picture won.
    visual->UpdatePage("ann", "first", "", "", std::nullopt, "1", false);
    ShowPage("second");
    EXPECT_EQ(Polaroid().GetSprite()->GetTexture()->Width(), 20);
    EXPECT_EQ(visual->PageKey(), "second");
}

TEST_F(StandardPageTest, ANonInteractivePageTakesNoTouchAndReportsNoEdit) {
    std::vector<std::string> taps;
    visual->OnPolaroidClicked.AddListener(this, [&](const std::string& key) { taps.push_back(key); });
    int edits = 0;
    // Added before the page is shown, so that an edit reported when `UpdatePage` fills in the
    // answer would be counted. Filling the field from code must not look like typing.
    visual->OnInputTextChange.AddListener(this, [&] { ++edits; });
    ShowPage("home");
    EXPECT_EQ(edits, 0);
    Tap("Polaroid");
    // The polaroid carries an `AnimatedButton`, so frames are stepped before its tap is checked.
    // The claim button in the next test is a plain `Button` and is checked right after the tap.
    Step(30);
    EXPECT_THAT(taps, ElementsAre("home"));

    visual->SetInteractive(false);
    Tap("Polaroid");
    Step(30);
    // The one tap recorded is the earlier one, made while the page was interactive.
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_FALSE(Get<TextField>("Answer").IsInteractable());
    EXPECT_FALSE(Get<Graphic>("Picture").IsRaycastTarget());
}

TEST_F(StandardPageTest, TheClaimButtonAnswersOnlyAListenerAndThenGoes) {
    visual->UpdatePage("ann", "home", "", "", std::nullopt, "1", true);
    Step();
    ASSERT_TRUE(Find("Claim").IsActiveSelf());
    Tap("Claim");
    // Nobody listens yet, so the tap must leave the button in place; hiding it now would lose the
    // player's claim.
    EXPECT_TRUE(Find("Claim").IsActiveSelf());

    int claims = 0;
    visual->OnCollectStencilClicked.AddListener(this, [&] { ++claims; });
    Tap("Claim");
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(Find("Claim").IsActiveSelf());
    TakeLog(LogLevel::Warning);
}

class ContentsTest : public UiTest {
public:
    ContentsTest() {
        Show(R"(<Rect name="Contents" size="900 1600">
            <JournalTOCVisualUI phaseTemplate="#Phase" blockTemplate="#Block" pageTemplate="#Page"
                                missingPageTemplate="#Missing" dividerTemplate="#Divider" menuButtonsContainer="#Menu"/>
            <Rect name="Menu" height="200"/>
            <Rect name="Entries"><VerticalLayout/>
              <Rect name="Phase" height="50"><Text/></Rect>
              <Rect name="Block" height="50"><JournalTOCBlockTitle titleText="#Label"/><Rect name="Label"><Text/></Rect></Rect>
              <Rect name="Page" height="50"><JournalTOCPageTitle titleText="#Title" numberText="#Number" maxWidthTitle="300"/>
                <JournalPageTitleButton/><Button/><AnimatedButton/><Image/>
                <Rect name="Number" size="80 50"><Text/></Rect><Rect name="Title" size="600 50"><Text/></Rect></Rect>
              <Rect name="Missing" height="50"><JournalTOCPageTitle numberText="#Number"/>
                <Rect name="Number" size="80 50"><Text/></Rect></Rect>
              <Rect name="Divider" height="10"/>
            </Rect></Rect>)");
        // Pages a and b share one block, c and e another, and d belongs to a phase that `Build`
        // does not list as visited. As d stands between c and e, the list also shows that e still
        // joins c's block.
        for (const auto& [key, phase, block] : std::vector<std::array<std::string, 3>>{{"a", "normal", "central"},
                                                                                       {"b", "normal", "central"},
                                                                                       {"c", "normal", "park"},
                                                                                       {"d", "storm", "central"},
                                                                                       {"e", "normal", "park"}}) {
            PageMetaModel meta{.PageKey = key, .PhaseKey = phase, .BlockKey = block};
            meta.Title.AddTranslation("English",
                                      key == "c" ? "A Very Long Title That Will Not Fit At All" : "Page " + key);
            library.PageMetaModels.push_back(meta);
        }
        // The journal's pages are made from the library here, so this has to come before the
        // `GetPage` calls.
        journal.Populate(library.PageMetaModels);
        journal.GetPage("a")->IsCollected = true;
        journal.GetPage("c")->IsCollected = true;
        // Page d is collected on purpose: when it is absent from the list, the cause is its
        // unvisited phase and not a lack of collection.
        journal.GetPage("d")->IsCollected = true;
        contents = &Get<JournalTOCVisualUI>("Contents");
    }

    // Entries carry the names of the templates they were made from, so the names in order describe
    // the layout.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const SceneObject* entry : contents->Entries()) names.push_back(entry->Name());
        return names;
    }
    /// The texts of the test's keys are missing, and so is the window that holds the menu.
    std::vector<std::string> Build(bool interactive) {
        // Only the phase "normal" counts as visited. Taking the log afterwards empties it, so each
        // build returns just its own warnings.
        contents->UpdateTOC({"normal"}, journal, library, localization, interactive, false);
        Step();
        return TakeLog(LogLevel::Warning);
    }

    PageMetaLibraryModel library;
    JournalModel journal;
    LocalizationModel localization;
    JournalTOCVisualUI* contents = nullptr;
};

TEST_F(ContentsTest, ListsTheVisitedPhasesBlockByBlockOnceForEveryBuild) {
    // Counts the one line about the menu, because a build also warns about texts that have no
    // translation.
    const auto saidOfTheMenu = [](const std::vector<std::string>& lines) {
        return std::ranges::count_if(lines, [](const std::string& line) {
            return line.find("keeps its menu, as no 'MenuUIWrapper' holds it") != std::string::npos;
        });
    };
    // Without the window's wrapper the menu stays where it is, which is said once.
    EXPECT_EQ(saidOfTheMenu(Build(true)), 1);
    EXPECT_EQ(saidOfTheMenu(Build(true)), 0);
    // A divider parts two blocks of a phase, never a phase from its first block; the unvisited phase adds nothing.
    EXPECT_THAT(Listed(), ElementsAre("Phase", "Block", "Page", "Missing", "Divider", "Block", "Page", "Missing"));
    const std::vector<SceneObject*> entries = contents->Entries();
    // Entry 2 is page a. Its title is stored as "Page a" and shown in lower case.
    EXPECT_EQ(entries[2]->Find("Number")->GetComponent<Text>()->GetText(), "1.");
    EXPECT_EQ(entries[2]->Find("Title")->GetComponent<Text>()->GetText(), "page a");

    // Entry 6 is page c, whose title is wider than the template's limit of 300 and is therefore
    // cut and ended with dots.
    const Text& cut = *entries[6]->Find("Title")->GetComponent<Text>();
    EXPECT_TRUE(cut.GetText().ends_with("...")) << cut.GetText();
    EXPECT_TRUE(cut.GetText().starts_with("a very long"));
}

TEST_F(ContentsTest, AnEntryNamesItsPageByKeyOnlyOnTheActiveView) {
    std::vector<std::string> tapped;
    contents->OnPageTitleClick.AddListener(this, [&](const std::string& key) { tapped.push_back(key); });
    Build(true);
    Tap(RectTransform::Of(*contents->Entries()[6])->ScreenRect().Center());
    Step(30);
    EXPECT_THAT(tapped, ElementsAre("c"));

    Build(false);
    // A build that is not interactive leaves the button component off the entries, so the same tap
    // below adds nothing to the one recorded before.
    for (const SceneObject* entry : contents->Entries()) EXPECT_FALSE(entry->GetComponent<JournalPageTitleButton>());
    Tap(RectTransform::Of(*contents->Entries()[6])->ScreenRect().Center());
    Step(30);
    EXPECT_EQ(tapped.size(), 1u);
}

class BookTest : public UiTest {
public:
    BookTest() {
        Show(R"(<Rect name="Pages" size="1000 1600">
            <AnimatedJournal middlePage="#Middle" frontPage="#Front" parent="#." backPageFader="#BackFader"
                             activePageFader="#ActiveFader" backPageFadeOut="#00000000" backPageFadeIn="#00000080"/>
            <Rect name="BackFader"><Image/></Rect>
            <Rect name="Middle"/>
            <Rect name="ActiveFader"><Image/></Rect>
            <Rect name="Front"><CanvasGroup alpha="0"/></Rect></Rect>)");
        book = &Get<AnimatedJournal>("Pages");
    }

    // Sets the value and applies it at once, so a test can read positions and colours without
    // stepping a frame.
    void Lay(float flip) {
        book->SetFlipValue(flip);
        book->UpdateFlip();
    }

    AnimatedJournal* book = nullptr;
};

TEST_F(BookTest, LaysThePagesOutFromTheFlipValue) {
    // At rest the front page is invisible and neither fader darkens anything: one has an alpha of
    // 0 and the other is switched off.
    Lay(0);
    EXPECT_EQ(Get<CanvasGroup>("Front").Alpha(), 0);
    EXPECT_EQ(Get<Image>("BackFader").GetColor().a, 0);
    EXPECT_FALSE(Find("ActiveFader").IsActiveSelf());

    Lay(1);
    EXPECT_NEAR(Get<RectTransform>("Middle").AnchoredPosition().x, -200, 0.01f);
    EXPECT_FALSE(Find("BackFader").IsActiveSelf());

    // Turned all the way back, the page before lies at the resting preview.
    Lay(-1);
    EXPECT_EQ(Get<CanvasGroup>("Front").Alpha(), 1);
    EXPECT_NEAR(Get<RectTransform>("Front").AnchoredPosition().x, -750, 0.01f);
}

TEST_F(BookTest, AWholeTurnRunsAloneAndEndsAtRest) {
    int done = 0;
    // The callbacks add different amounts, 1 and 10, so the final count of 1 proves both that the
    // first turn ended once and that the refused second turn never reported an end.
    ASSERT_TRUE(book->Flip(true, {this, [&] { ++done; }}));
    EXPECT_TRUE(AnimatedWidget::IsAnyWidgetAnimating());
    EXPECT_FALSE(book->Flip(false, {this, [&] { done += 10; }}));
    // Long enough for the whole turn to run out; the flip value must then be back at 0, ready for
    // the next turn.
    StepSeconds(2.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(book->IsFlipping());
    EXPECT_EQ(book->FlipValue(), 0);
    EXPECT_FALSE(AnimatedWidget::IsAnyWidgetAnimating());

    // Returning to rest from a flip of 0 does not count as a turn. The animating flag is shared by
    // all widgets, so it has to be clear again afterwards or it would reach beyond this book.
    book->ResetFlipOverTime();
    EXPECT_FALSE(book->IsFlipping());
    StepSeconds(1.2);
    EXPECT_FALSE(AnimatedWidget::IsAnyWidgetAnimating());
}

}  // namespace
}  // namespace wf
