#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/core/view.h"
#include "journal/book/journal_book_ui.h"

namespace wf {

class AnimatedButton;
class CanvasGroup;
class Image;
struct LocalizationModel;
class RectTransform;
class Text;
struct JournalModel;
struct PageMetaLibraryModel;

/// A block's heading in the contents.
class JournalTOCBlockTitle : public Component {
public:
    void Describe(Fields& f) override;
    void Initialize(const std::string& title, Color color);

private:
    Handle<Text> titleText;
    Handle<Image> underline;
};

/// An entry of the contents. A title wider than `maxWidthTitle` is cut and ends in "...".
class JournalTOCPageTitle : public Component {
public:
    void Describe(Fields& f) override;
    void Initialize(const std::string& title, int pageNumber, bool isNew);

private:
    void CheckTextWidth();

    Handle<Text> titleText;
    Handle<Text> numberText;
    Handle<SceneObject> newIndicator;
    float maxWidthTitle = 600;
};

/// Makes an entry tappable; it names its page by key, so that a load in between cannot leave it pointing at a page of
/// an old game state.
class JournalPageTitleButton : public Component {
public:
    Event<std::string> OnClick;

    void Describe(Fields& f) override;
    void Initialize(std::string pageKey);
    const std::string& PageKey() const { return pageKey; }

private:
    void Awake() override;

    std::string pageKey;
    Handle<AnimatedButton> animatedButton;
};

/// The journal's first page: the visited phases and their blocks, each with its pages in library order, the missing
/// ones as placeholders. It also owns the menu strip, which lives in the window's "MenuUIWrapper".
class JournalTOCVisualUI : public Component {
public:
    static constexpr bool SHOW_UNVISITED_PHASES = false;

    /// With the key of the tapped entry's page.
    Event<std::string> OnPageTitleClick;
    Event<> OnHelpClick;
    Event<> OnWisdomClick;
    Event<> OnBlankPageClick;
    Event<> OnPathPageClick;
    Event<> OnFoundPagesPageClick;

    void Describe(Fields& f) override;

    void UpdateTOC(const std::vector<std::string>& visitedPhases, const JournalModel& journalModel,
                   const PageMetaLibraryModel& pageMetaLibraryModel, const LocalizationModel& localizationModel,
                   bool isInteractive, bool isPathNew);
    void ShowMenu();
    void HideMenu(bool instant);
    bool MenuVisible() const { return menuVisible; }
    void UpdateNewPathIndicator(bool isPathNew);
    void UpdateBlankPageIndicator(bool visible);
    /// Leaves out the menu's button of a page that cannot be shown.
    void SetMenuEntryShown(JournalPageMode mode, bool shown);

    /// The entries of the last build, in order.
    std::vector<SceneObject*> Entries() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void Reparent();
    void MoveMenu(float y, float scaleY, float alpha, float duration);
    SceneObject& AddCopy(const SceneObject& original, SceneObject& parent);
    bool IsTemplate(const SceneObject& object) const;

    Handle<SceneObject> phaseTemplate;
    Handle<SceneObject> blockTemplate;
    Handle<JournalTOCPageTitle> pageTemplate;
    Handle<JournalTOCPageTitle> missingPageTemplate;
    Handle<SceneObject> dividerTemplate;
    Handle<AnimatedButton> foundPagesButton;
    Handle<AnimatedButton> helpPageButton;
    Handle<AnimatedButton> wisdomPageButton;
    Handle<AnimatedButton> blankPageButton;
    Handle<AnimatedButton> pathPageButton;
    Handle<SceneObject> newPathPageIndicator;
    Handle<SceneObject> newBlankPageIndicator;
    Handle<RectTransform> menuButtonsContainer;
    /// Fades the strip with its moves, so that a closed menu neither shows nor takes touches.
    Handle<CanvasGroup> menuGroup;

    std::vector<Handle<SceneObject>> templates;
    bool menuVisible = false;
    bool isWrapperMissing = false;
    Tween menuMove;
    Tween menuScale;
    Tween menuFade;
};

}  // namespace wf
