#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "framework/ui/ui_view.h"
#include "gamedata/libraries/asset_libraries.h"

namespace wf {

class ICanvasUI;
struct LocalizationModel;
struct GameStateModel;
struct JournalModel;
struct PageMetaLibraryModel;

/// The injection label of the journal's three page views: the page before the current one, the current one, and the
/// one after it.
WF_ENUM(PageLabel, Front, Active, Back);

/// What a page view shows.
WF_ENUM(JournalPageMode, Page, TOC, None, Help, Wisdoms, BlankPage, Path);

/// One page view of the journal. Each show switches the view to one visual, or none, and fills it.
class IJournalPageUIView : public virtual IView {
public:
    virtual JournalPageMode CurrentMode() const = 0;
    /// Nickname, title and picture on the path page.
    virtual void UpdatePathPage() = 0;
    virtual void ShowPage(const std::string& pageKey, const std::string& questionTitle,
                          const std::string& questionDescription, const std::optional<std::string>& answer,
                          const std::string& pageNumberText, bool pageIsNew) = 0;
    virtual void ShowTOC(const std::vector<std::string>& visitedPhases, const JournalModel& journal,
                         const PageMetaLibraryModel& pageMetaLibraryModel,
                         const LocalizationModel& localizationModel) = 0;
    virtual void ShowHelp() = 0;
    /// Opens the contents' menu, or closes it when it is open.
    virtual void ToggleTOCMenu() = 0;
    virtual bool IsTOCMenuOpen() const = 0;
    virtual void ShowWisdoms() = 0;
    /// Read-only on the back page.
    virtual void ShowBlankPage(bool backpage) = 0;
    virtual void ShowPath() = 0;
    /// As `ShowPath`, with the information popup of that category open.
    virtual void ShowPathAndInfoPopup(PathCategory category) = 0;
    virtual void Hide() = 0;

protected:
    ~IJournalPageUIView() = default;
};

/// The journal's window: the book, its close and menu buttons, and the flip value of the page turns. The flip value
/// runs from -1 (the previous page laid over the current one) to 1 (the current page turned away), 0 at rest.
class IJournalWindowUI : public virtual IUIView {
public:
    virtual float Flip() const = 0;
    /// Ignored while a push has not been reset and during a whole turn. Reaching -1 or 1 announces a push.
    virtual void SetFlip(float value) = 0;
    virtual void ResetFlipFactor() = 0;
    /// False, with `onDone` never called, when the turn cannot start.
    virtual bool FlipToNextPage(bool traverseForward, Callback<> onDone) = 0;
    virtual void ResetFlipOverTime() = 0;
    virtual void ShowButtons(bool tocCurrentPage) = 0;
    virtual void HideButtons() = 0;
    virtual void ScrollToTop() = 0;
    /// In the journal's pages; -1 when none is collected.
    virtual int LastFoundPageIndex() const = 0;
    virtual void SetLastFoundPageIndex(int index) = 0;

protected:
    ~IJournalWindowUI() = default;
};

/// The journal window's header text.
class IJournalHeaderUI : public virtual IView {
public:
    virtual void SetText(std::string text) = 0;

protected:
    ~IJournalHeaderUI() = default;
};

// The special pages that a page view shows beside its own: each is a component on the root of its visual's template.

/// The wisdoms found, in the order found; a key without a dialog gives none.
class IJournalWisdomsVisual {
public:
    virtual void Build(const std::vector<std::optional<std::string>>& wisdoms) = 0;

protected:
    ~IJournalWisdomsVisual() = default;
};

/// Built once, in the language of that moment.
class IJournalHelpVisual {
public:
    virtual void Initialize(const LocalizationModel& localizationModel) = 0;

protected:
    ~IJournalHelpVisual() = default;
};

/// The player's progress page.
class IJournalPathVisual {
public:
    struct Profile {
        std::string Title;
        bool TitleIsNew = false;
        int ProfilePicture = 0;
        bool ProfilePictureIsNew = false;
        std::string Nickname;
    };

    /// Lays out the bars; `canvas` may be null.
    virtual void UpdatePage(PageLabel label, ICanvasUI* canvas, GameStateModel& gameState,
                            const LocalizationModel& localizationModel) = 0;
    virtual void ShowProfile(const Profile& profile) = 0;
    /// As a tap on the information button of that category's bar.
    virtual void OnClickButton(PathCategory category) = 0;

    Event<> OnProfilePictureClicked;
    Event<> OnPlayerTitleClicked;
    Event<> OnNicknameClicked;

protected:
    ~IJournalPathVisual() = default;
};

}  // namespace wf
