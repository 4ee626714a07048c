/*
 * Declares the view that stands for one of the journal's three pages and hides the kinds of page
 * behind one interface. Callers ask it to show a page and hand in the data; the view remembers the
 * mode and toggles its visuals to match. It is reached through the reference for its label, which
 * it fills during Initialize, so it cannot be found there earlier. Models come in as injected
 * references that may be empty, and taps leave as injected events.
 */
#pragma once

#include "framework/core/view.h"
#include "gamedata/signals/profile_signals.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"
#include "journal/writing/write_session_signals.h"

namespace wf {

// Naming these types is enough here, since the class holds them only through handles, references
// and pointers. The source file includes the full definitions where it uses their members.
class ICanvasUI;
class JournalBlankPageVisualUI;
class JournalPageVisualUI;
class JournalTOCVisualUI;
struct LocalizationModel;
struct GameStateModel;
struct LoginModel;
struct WisdomDialogLibraryModel;

/// One of the journal's three page views. It owns one visual for each kind of page, each made from its own template,
/// and shows at most one of them. A special page whose template is missing is left out of the contents' menu. Only the
/// Active view reports what is done on a question page.
class JournalPageUIView : public View, public IJournalPageUIView {
public:
    // Awake loads each path once per view. The standard, contents and blank templates must carry
    // their visual component on the root object, because the handles below store that component
    // and not the object.
    static constexpr const char* STANDARD_VISUAL = "Pages/UI/Standard";
    static constexpr const char* TOC_VISUAL = "Pages/UI/TableOfContents";
    static constexpr const char* HELP_VISUAL = "Pages/UI/Help/Help";
    static constexpr const char* WISDOMS_VISUAL = "Pages/UI/Wisdoms";
    static constexpr const char* BLANK_VISUAL = "Pages/UI/Blank";
    static constexpr const char* PATH_VISUAL = "Pages/UI/Path";

    void Describe(Fields& f) override;
    void Initialize() override;

    // Gives the mode last set, even if the visual for it is missing and nothing is on screen.
    JournalPageMode CurrentMode() const override { return mode; }
    void UpdatePathPage() override;
    // An answer that is not set shows as an empty field. The texts arrive ready to display,
    // already chosen by the caller.
    void ShowPage(const std::string& pageKey, const std::string& questionTitle, const std::string& questionDescription,
                  const std::optional<std::string>& answer, const std::string& pageNumberText, bool pageIsNew) override;
    void ShowTOC(const std::vector<std::string>& visitedPhases, const JournalModel& journal,
                 const PageMetaLibraryModel& pageMetaLibraryModel, const LocalizationModel& localizationModel) override;
    void ShowHelp() override;
    void ToggleTOCMenu() override;
    // False as well when the contents' visual is missing.
    bool IsTOCMenuOpen() const override;
    void ShowWisdoms() override;
    // The flag reaches the visual inverted: true for a backpage passes false to UpdatePage.
    void ShowBlankPage(bool backpage) override;
    void ShowPath() override;
    // Does what ShowPath does and then opens the information of the category, as if its button had
    // been pressed.
    void ShowPathAndInfoPopup(PathCategory category) override;
    void Hide() override;

    PageLabel Label() const { return pageLabel; }
    // These three return null where the template or its component was missing, so callers have to
    // check.
    Ptr<JournalPageVisualUI> PageVisual() const { return pageVisual.Get(); }
    Ptr<JournalTOCVisualUI> TOCVisual() const { return tocVisual.Get(); }
    Ptr<JournalBlankPageVisualUI> BlankPageVisual() const { return blankPageVisual.Get(); }

private:
    void Awake() override;
    Ptr<SceneObject> CreateVisual(const char* path);
    Ptr<SceneObject> VisualOf(JournalPageMode of) const;
    bool IsActiveView() const { return pageLabel == PageLabel::Active; }
    bool IsPathNew() const;
    // Each Show method and Hide go through this, which keeps the stored mode and the active visual
    // in step.
    void SetMode(JournalPageMode value);
    void LocalizeVisuals();
    void OnBlankPageChanged(const std::string& answer);

    // Read in Initialize to choose the reference and the listeners, so a later change would not
    // move the view to another place.
    PageLabel pageLabel = PageLabel::Active;
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    // The view writes only the reference that matches its label; the other two belong to its
    // neighbours.
    Inject<Ref<IJournalPageUIView>> frontJournalPageUIRef{this, "frontJournalPageUIRef", PageLabel::Front};
    Inject<Ref<IJournalPageUIView>> activeJournalPageUIRef{this, "activeJournalPageUIRef", PageLabel::Active};
    Inject<Ref<IJournalPageUIView>> backJournalPageUIRef{this, "backJournalPageUIRef", PageLabel::Back};
    Inject<Ref<IJournalWindowUI>> journalWindowUIRef{this, "journalWindowUIRef"};
    Inject<Ref<ICanvasUI>> canvasRef{this, "canvasRef"};
    // Shared by the question page and the blank page, and carries the number of words written.
    Inject<WordWrittenInJournalEvent> wordWrittenInJournalEvent{this, "wordWrittenInJournalEvent"};
    Inject<WordWrittenInBlankPageEvent> openedJournalBlankPage{this, "openedJournalBlankPage"};
    Inject<JournalPageAnswerChangedEvent> journalPageAnswerChangedEvent{this, "journalPageAnswerChangedEvent"};
    Inject<JournalPageAnswerTextDeselectedEvent> journalPageAnswerTextDeselectedEvent{
        this, "journalPageAnswerTextDeselectedEvent"};
    Inject<TOCPageTitleTappedEvent> tocPageTitleTappedEvent{this, "tocPageTitleTappedEvent"};
    Inject<TOCHelpTappedEvent> tocHelpTappedEvent{this, "tocHelpTappedEvent"};
    Inject<TOCPathTappedEvent> tocPathTappedEvent{this, "tocPathTappedEvent"};
    Inject<TOCFoundPagesTappedEvent> tocFoundPagesPathTappedEvent{this, "tocFoundPagesPathTappedEvent"};
    Inject<TOCBlankPageTappedEvent> tocBlankPageTappedEvent{this, "tocBlankPageTappedEvent"};
    Inject<TOCWisdomTappedEvent> tocWisdomTappedEvent{this, "tocWisdomTappedEvent"};
    Inject<ChangeNicknameClickedEvent> changeNicknameClickedEvent{this, "changeNicknameClickedEvent"};
    Inject<ShowPlayerTitlePopupEvent> showPlayerTitlePopupEvent{this, "showPlayerTitlePopupEvent"};
    Inject<ShowProfilePicturePopupEvent> showProfilePicturePopupEvent{this, "showProfilePicturePopupEvent"};
    // Tested at each use. While it is empty, texts keep their template wording and the path page
    // is not filled.
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<ClaimStencilClickedEvent> claimStencilClickedEvent{this, "claimStencilClickedEvent"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<WisdomDialogLibraryModel>> wisdomDialogLibraryModelRef{this, "wisdomDialogLibraryModelRef"};
    // A tap on the polaroid asks for a teleport to the wall of the page whose key it carries.
    Inject<TeleportToPageWallEvent> journalWindowPolaroidClickedEvent{this, "journalWindowPolaroidClickedEvent"};

    // Set once in Awake and left empty when a visual could not be made, so each use tests its
    // handle first.
    Handle<JournalPageVisualUI> pageVisual;
    Handle<JournalTOCVisualUI> tocVisual;
    Handle<SceneObject> helpVisual;
    Handle<SceneObject> wisdomsVisual;
    Handle<JournalBlankPageVisualUI> blankPageVisual;
    Handle<SceneObject> pathPageVisual;
    JournalPageMode mode = JournalPageMode::None;
    // Keeps a repeated Initialize from building the help a second time.
    bool helpBuilt = false;
};

}  // namespace wf
