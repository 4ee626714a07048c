/*
 * Creates one visual per kind of journal page and switches between them, so that a page view shows
 * at most one at a time. Awake makes the visuals and ties the contents' taps to events; Initialize
 * then registers the view under its label, connects the remaining listeners and puts the texts
 * into the player's language. The Show methods first set the mode, which toggles the visuals, and
 * then fill the visual concerned from the game state. What the player does goes out as events,
 * except the blank page's answer, which is written straight into the game state. A missing visual,
 * component or model shortens a step instead of failing it.
 */
#include "journal/book/journal_page_ui_view.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/ui/canvas_ui.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_views.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "journal/book/journal_blank_page_visual_ui.h"
#include "journal/book/journal_page_visual_ui.h"
#include "journal/book/journal_toc_visual_ui.h"
#include "progression/titles/player_title.h"

namespace wf {

WF_COMPONENT(JournalPageUIView);

// The label is the one described field, and it is what sets the three views apart: Initialize
// picks the reference to fill by it, and only the Active view accepts input on a question page.
void JournalPageUIView::Describe(Fields& f) {
    f("pageLabel", pageLabel);
}

// The path is logged together with this object's place in the hierarchy, because three views load
// the same templates and the path alone would not tell which of them lacks its page. Callers get
// null and leave their handle empty, which the later methods test for.
Ptr<SceneObject> JournalPageUIView::CreateVisual(const char* path) {
    const Ptr<SceneObject> visual = Instantiate(path, &Object());
    if (!visual) Log::Warning("{} shows no page from '{}', which cannot be found.", Object().HierarchyPath(), path);
    return visual;
}

// Runs once per view and makes every visual up front, so that changing pages later only switches
// objects on and off.
void JournalPageUIView::Awake() {
    if (const auto visual = CreateVisual(STANDARD_VISUAL))
        pageVisual = visual->GetComponent<JournalPageVisualUI>().Get();
    // The component must sit on the template's root object, since only that object is asked. The
    // handle keeps the component, and VisualOf finds the object to show or hide through it.
    if (const auto visual = CreateVisual(TOC_VISUAL)) tocVisual = visual->GetComponent<JournalTOCVisualUI>().Get();
    // Help, wisdoms and path are kept as plain objects. Their interface component is looked up at
    // each use, so this view does not depend on the concrete classes.
    helpVisual = CreateVisual(HELP_VISUAL).Get();
    wisdomsVisual = CreateVisual(WISDOMS_VISUAL).Get();
    if (const auto visual = CreateVisual(BLANK_VISUAL)) {
        blankPageVisual = visual->GetComponent<JournalBlankPageVisualUI>().Get();
    }
    pathPageVisual = CreateVisual(PATH_VISUAL).Get();

    // The listeners reach the injected events only when a tap arrives, not while Awake runs. They
    // are added for each of the three views, unlike those of the question page.
    if (tocVisual) {
        tocVisual->OnPageTitleClick.AddListener(
            this, [this](const std::string& key) { tocPageTitleTappedEvent->Dispatch(key); });
        tocVisual->OnHelpClick.AddListener(this, [this] { tocHelpTappedEvent->Dispatch(); });
        tocVisual->OnWisdomClick.AddListener(this, [this] { tocWisdomTappedEvent->Dispatch(); });
        tocVisual->OnBlankPageClick.AddListener(this, [this] { tocBlankPageTappedEvent->Dispatch(); });
        tocVisual->OnPathPageClick.AddListener(this, [this] { tocPathTappedEvent->Dispatch(); });
        tocVisual->OnFoundPagesPageClick.AddListener(this, [this] { tocFoundPagesPathTappedEvent->Dispatch(); });
        // Has to follow the creation of the visuals above, because VisualOf answers null for one
        // not made yet and its menu entry would be hidden.
        for (const JournalPageMode special :
             {JournalPageMode::Help, JournalPageMode::Wisdoms, JournalPageMode::BlankPage, JournalPageMode::Path}) {
            tocVisual->SetMenuEntryShown(special, VisualOf(special) != nullptr);
        }
    }
    // None matches no visual, so everything just created is switched off until a Show method picks
    // a page.
    SetMode(JournalPageMode::None);
}

// Expects Awake to have made the visuals. The help is guarded by a flag of its own, so that a
// second run does not build it again.
void JournalPageUIView::Initialize() {
    // Takes the address of the one reference that belongs to this label, so that the view
    // registers itself there and leaves the other two alone. Whatever is neither Front nor Active
    // counts as Back.
    const auto holder = pageLabel == PageLabel::Front    ? &frontJournalPageUIRef
                        : pageLabel == PageLabel::Active ? &activeJournalPageUIRef
                                                         : &backJournalPageUIRef;
    (*holder)->Set(this);

    // The Front and Back views can show question pages too, but without these listeners nothing
    // done there is reported.
    if (pageVisual) {
        if (IsActiveView()) {
            Listen(pageVisual->OnInputTextChange, this,
                   [this](const std::string& text) { journalPageAnswerChangedEvent->Dispatch(text); });
            Listen(pageVisual->OnInputTextDeselected, this,
                   [this] { journalPageAnswerTextDeselectedEvent->Dispatch(); });
            Listen(pageVisual->OnCollectStencilClicked, this, [this] { claimStencilClickedEvent->Dispatch(); });
            Listen(pageVisual->OnWordWritten, this, [this](int words) { wordWrittenInJournalEvent->Dispatch(words); });
            Listen(pageVisual->OnPolaroidClicked, this,
                   [this](const std::string& key) { journalWindowPolaroidClickedEvent->Dispatch(key); });
        }
        // Runs for each label: Active turns the answer field on, while Front and Back lose their
        // touches and buttons for good.
        pageVisual->SetInteractive(IsActiveView());
    }
    // The blank page is connected in each view, whatever its label.
    if (blankPageVisual) {
        Listen(blankPageVisual->OnInputTextChange, this, &JournalPageUIView::OnBlankPageChanged);
        Listen(blankPageVisual->OnWordsWritten, this,
               [this](int words) { wordWrittenInJournalEvent->Dispatch(words); });
    }
    LocalizeVisuals();
    // The flag is set only after the help was really built. If the component or the localization
    // is absent now, a later Initialize can still do it.
    if (!helpBuilt && helpVisual) {
        if (const auto help = helpVisual->GetComponent<IJournalHelpVisual>(); help && localizationModelRef->Get()) {
            help->Initialize(*localizationModelRef->Get());
            helpBuilt = true;
        }
    }
    if (pathPageVisual) {
        if (const auto path = pathPageVisual->GetComponent<IJournalPathVisual>()) {
            Listen(path->OnProfilePictureClicked, this, [this] { showProfilePicturePopupEvent->Dispatch(); });
            Listen(path->OnPlayerTitleClicked, this, [this] { showPlayerTitlePopupEvent->Dispatch(); });
            Listen(path->OnNicknameClicked, this, [this] { changeNicknameClickedEvent->Dispatch(); });
        }
    }
    // Fills in the profile already here, so the path page has its title, picture and nickname
    // before it is first shown.
    UpdatePathPage();
}

// Without a localization the texts stay as the templates have them.
void JournalPageUIView::LocalizeVisuals() {
    const Ptr<LocalizationModel> localization = localizationModelRef->Get();
    if (!localization) return;
    for (const Ptr<SceneObject> visual :
         {VisualOf(JournalPageMode::Page), VisualOf(JournalPageMode::TOC), VisualOf(JournalPageMode::Help),
          VisualOf(JournalPageMode::Wisdoms), VisualOf(JournalPageMode::BlankPage), VisualOf(JournalPageMode::Path)}) {
        if (!visual) continue;
        // Inactive objects must be included: Awake has left the visuals switched off, and a search
        // of active ones alone would find no text in them.
        for (TextLocalization* text : visual->GetComponentsInChildren<TextLocalization>(Inactive::Include)) {
            text->UpdateText(*localization);
        }
    }
}

// The answer lives in the journal of the shared game state, where ShowBlankPage of whichever view
// comes next reads it back.
void JournalPageUIView::OnBlankPageChanged(const std::string& answer) {
    if (const auto gameState = gameStateModelRef->Get()) gameState->Journal.BlankPageAnswer = answer;
}

// Null means that the visual is missing or that the mode is None. A new mode needs its case here
// and also a place in the lists of SetMode and LocalizeVisuals, or its visual is neither toggled
// nor translated.
Ptr<SceneObject> JournalPageUIView::VisualOf(JournalPageMode of) const {
    switch (of) {
        case JournalPageMode::Page: return pageVisual ? &pageVisual->Object() : nullptr;
        case JournalPageMode::TOC: return tocVisual ? &tocVisual->Object() : nullptr;
        case JournalPageMode::Help: return helpVisual.Get();
        case JournalPageMode::Wisdoms: return wisdomsVisual.Get();
        case JournalPageMode::BlankPage: return blankPageVisual ? &blankPageVisual->Object() : nullptr;
        case JournalPageMode::Path: return pathPageVisual.Get();
        case JournalPageMode::None: return nullptr;
    }
    return nullptr;
}

// The mode is stored even if its visual is missing, in which case the view simply shows nothing.
// For Help, for example, the help object gets true and the other five get false.
void JournalPageUIView::SetMode(JournalPageMode value) {
    mode = value;
    for (const JournalPageMode each : {JournalPageMode::Page, JournalPageMode::TOC, JournalPageMode::Help,
                                       JournalPageMode::Wisdoms, JournalPageMode::BlankPage, JournalPageMode::Path}) {
        if (const auto visual = VisualOf(each)) visual->SetActive(each == mode);
    }
    // Awake comes through here as well, so the reference itself is tested before the window behind
    // it. Scrolling up keeps the next page from opening at the position where the last one was
    // left.
    if (const auto window = journalWindowUIRef ? journalWindowUIRef->Live() : nullptr) window->ScrollToTop();
}

// One unseen title or one unseen picture is enough. Without a game state nothing counts as new.
bool JournalPageUIView::IsPathNew() const {
    const Ptr<GameStateModel> gameState = gameStateModelRef->Get();
    return gameState && (!gameState->NewPlayerTitles.empty() || !gameState->NewProfilePictures.empty());
}

// Changes only the profile part and leaves the mode alone, so it can run while another page is
// showing. Nothing is written unless the component, the game state and the localization are all
// there.
void JournalPageUIView::UpdatePathPage() {
    if (!pathPageVisual) return;
    const auto path = pathPageVisual->GetComponent<IJournalPathVisual>();
    const Ptr<GameStateModel> gameState = gameStateModelRef->Get();
    const Ptr<LocalizationModel> localization = localizationModelRef->Get();
    if (!path || !gameState || !localization) return;

    IJournalPathVisual::Profile profile;
    // No title is worn yet: the button says what it does.
    profile.Title = localization->GetText(!PlayerTitleHelper::IsTitle(gameState->CurrentPlayerTitle)
                                              ? std::string("path-no-title")
                                              : PlayerTitleHelper::FormatKey(gameState->CurrentPlayerTitle));
    profile.TitleIsNew = !gameState->NewPlayerTitles.empty();
    profile.ProfilePicture = gameState->CurrentProfilePicture;
    profile.ProfilePictureIsNew = !gameState->NewProfilePictures.empty();
    // Starts from the saved nickname. For a registered online user the login profile's nickname
    // wins and is also saved: with "Ann" in the game state and "Bo" in the profile, the page shows
    // "Bo" and the game state holds "Bo" from then on. A profile without a nickname leaves "Ann"
    // in place.
    std::optional<std::string> nickname = gameState->Nickname;
    if (const Ptr<LoginModel> login = loginModelRef->Get(); login && login->OnlineRegisteredUser()) {
        if (login->Profile.Nickname) {
            nickname = login->Profile.Nickname;
            gameState->Nickname = nickname;
        }
    }
    // A nickname never set and an empty one both become the anonymous text. The optional is read
    // only on the other branch, where a non-empty text proves that it holds a value.
    profile.Nickname = nickname.value_or("").empty() ? localization->GetText("nickname-post-anonymous") : *nickname;
    path->ShowProfile(profile);
}

void JournalPageUIView::ShowPage(const std::string& pageKey, const std::string& questionTitle,
                                 const std::string& questionDescription, const std::optional<std::string>& answer,
                                 const std::string& pageNumberText, bool pageIsNew) {
    SetMode(JournalPageMode::Page);
    if (!pageVisual) return;
    // Without a login the polaroid is looked up under an empty user name, and the rest of the page
    // is filled as usual.
    const Ptr<LoginModel> login = loginModelRef->Get();
    pageVisual->UpdatePage(login ? login->Username : std::string(), pageKey, questionTitle, questionDescription, answer,
                           pageNumberText, pageIsNew);
}

void JournalPageUIView::ShowTOC(const std::vector<std::string>& visitedPhases, const JournalModel& journal,
                                const PageMetaLibraryModel& pageMetaLibraryModel,
                                const LocalizationModel& localizationModel) {
    SetMode(JournalPageMode::TOC);
    if (!tocVisual) return;
    tocVisual->UpdateTOC(visitedPhases, journal, pageMetaLibraryModel, localizationModel, IsActiveView(), IsPathNew());
    // Done after UpdateTOC, so that a blank page already opened ends without its indicator,
    // whatever the update has set.
    if (const auto gameState = gameStateModelRef->Get(); gameState && gameState->OpenedBlankPageJournal) {
        tocVisual->UpdateBlankPageIndicator(false);
    }
}

void JournalPageUIView::ShowHelp() {
    SetMode(JournalPageMode::Help);
}

// Works on the visual's own state and does not look at the mode. The window scrolls up whether the
// menu opens or closes.
void JournalPageUIView::ToggleTOCMenu() {
    if (const auto window = journalWindowUIRef->Live()) window->ScrollToTop();
    if (!tocVisual) return;
    if (tocVisual->MenuVisible()) {
        tocVisual->HideMenu(false);
    } else {
        tocVisual->ShowMenu();
        // Asked afresh at each opening, because new titles or pictures may have come or been
        // cleared since ShowTOC filled the contents.
        tocVisual->UpdateNewPathIndicator(IsPathNew());
    }
}

bool JournalPageUIView::IsTOCMenuOpen() const {
    return tocVisual && tocVisual->MenuVisible();
}

void JournalPageUIView::ShowWisdoms() {
    SetMode(JournalPageMode::Wisdoms);
    if (!wisdomsVisual) return;
    const auto wisdoms = wisdomsVisual->GetComponent<IJournalWisdomsVisual>();
    const Ptr<GameStateModel> gameState = gameStateModelRef->Get();
    if (!wisdoms || !gameState) return;
    const Ptr<WisdomDialogLibraryModel> library = wisdomDialogLibraryModelRef->Get();
    std::vector<std::optional<std::string>> texts;
    // A key without a text still adds an empty entry, so the list keeps the order and length of
    // the discovered keys: three keys with no library give three empty entries.
    for (const std::string& key : gameState->DiscoveredWisdomKeys) {
        texts.push_back(library ? library->GetSentenceText(key) : std::nullopt);
    }
    wisdoms->Build(texts);
}

void JournalPageUIView::ShowBlankPage(bool backpage) {
    SetMode(JournalPageMode::BlankPage);
    const Ptr<GameStateModel> gameState = gameStateModelRef->Get();
    if (blankPageVisual && gameState) blankPageVisual->UpdatePage(gameState->Journal.BlankPageAnswer, !backpage);
    // The event goes out at each showing until the flag in the game state is set. This view only
    // reads the flag.
    if (gameState && !gameState->OpenedBlankPageJournal) openedJournalBlankPage->Dispatch(true);
}

void JournalPageUIView::ShowPath() {
    SetMode(JournalPageMode::Path);
    if (!pathPageVisual) return;
    const auto path = pathPageVisual->GetComponent<IJournalPathVisual>();
    const Ptr<GameStateModel> gameState = gameStateModelRef->Get();
    const Ptr<LocalizationModel> localization = localizationModelRef->Get();
    if (path && gameState && localization)
        path->UpdatePage(pageLabel, canvasRef->Live().Get(), *gameState, *localization);
    // UpdatePage is handed the whole game state, while title, picture and nickname are put in by
    // this second step, the same one used for later refreshes.
    UpdatePathPage();
}

void JournalPageUIView::ShowPathAndInfoPopup(PathCategory category) {
    SetMode(JournalPageMode::Path);
    if (!pathPageVisual) return;
    const auto path = pathPageVisual->GetComponent<IJournalPathVisual>();
    const Ptr<GameStateModel> gameState = gameStateModelRef->Get();
    const Ptr<LocalizationModel> localization = localizationModelRef->Get();
    if (path && gameState && localization) {
        path->UpdatePage(pageLabel, canvasRef->Live().Get(), *gameState, *localization);
        // The page has to be filled before the category's button is pressed in code, as the press
        // acts on what UpdatePage has set up.
        path->OnClickButton(category);
    }
    UpdatePathPage();
}

void JournalPageUIView::Hide() {
    SetMode(JournalPageMode::None);
}

}  // namespace wf
