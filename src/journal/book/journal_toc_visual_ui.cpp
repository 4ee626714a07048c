/*
 * Builds the journal's contents by copying a handful of template objects, and slides, squashes and
 * fades the strip of menu buttons. UpdateTOC clears the earlier copies, then walks the page
 * library once and adds headings, dividers and entries as the phase and block keys change. A tap
 * on an entry travels from its AnimatedButton through JournalPageTitleButton, which adds the page
 * key, to OnPageTitleClick; the menu buttons relay to events without a key. Awake must run before
 * UpdateTOC, since it fills the template list by which copies are told from originals.
 */
#include "journal/book/journal_toc_visual_ui.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/find.h"
#include "framework/helpers/ui_helper.h"
#include "framework/ui/animated_button.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/localization/hinglish.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/journal_model.h"

namespace wf {
namespace {

constexpr std::string_view kMenuWrapper = "MenuUIWrapper";
constexpr float kMenuDuration = 0.5f;
constexpr float kMenuShownY = -180;
constexpr float kMenuHiddenY = -50;

/// Drops the last code point.
void DropLast(std::string& text) {
    // `last` trails `offset` by one code point, so it ends on the first byte of the final one. For
    // "aé", three bytes long, it goes 0, 1, and the resize to 1 leaves "a" with no half character.
    // An empty text stays empty.
    size_t last = 0;
    for (size_t offset = 0; offset < text.size();) {
        last = offset;
        Utf8::Next(text, offset);
    }
    text.resize(last);
}

}  // namespace

WF_COMPONENT(JournalTOCBlockTitle);
WF_COMPONENT(JournalTOCPageTitle);
WF_COMPONENT(JournalPageTitleButton);
WF_COMPONENT(JournalTOCVisualUI);

void JournalTOCBlockTitle::Describe(Fields& f) {
    f("titleText", titleText);
    f("underline", underline);
}

void JournalTOCBlockTitle::Initialize(const std::string& title, Color color) {
    if (titleText) {
        titleText->SetText(title);
        titleText->SetColor(color);
    }
    if (underline) underline->SetColor(color);
}

void JournalTOCPageTitle::Describe(Fields& f) {
    f("titleText", titleText);
    f("numberText", numberText);
    f("newIndicator", newIndicator);
    f("maxWidthTitle", maxWidthTitle);
}

void JournalTOCPageTitle::Initialize(const std::string& title, int pageNumber, bool isNew) {
    if (numberText) numberText->SetText(std::to_string(pageNumber) + ".");
    if (titleText) titleText->SetText(title);
    if (newIndicator) newIndicator->SetActive(isNew);
    // Measures the text that was just set, so it has to come after SetText.
    CheckTextWidth();
}

void JournalTOCPageTitle::CheckTextWidth() {
    if (!titleText || titleText->PreferredWidth() <= maxWidthTitle) return;
    std::string title = titleText->GetText();
    // The width is that of the text on show, so each shortened title must be set before it is
    // measured again. The empty check ends the loop when not even one character fits, which leaves
    // only the dots.
    while (!title.empty() && titleText->PreferredWidth() > maxWidthTitle) {
        DropLast(title);
        titleText->SetText(title);
    }
    // Appended once the title fits, so the dots may reach past the width.
    titleText->SetText(title + "...");
}

void JournalPageTitleButton::Describe(Fields& f) {
    f("animatedButton", animatedButton);
}

void JournalPageTitleButton::Awake() {
    if (!animatedButton) animatedButton = GetComponent<AnimatedButton>().Get();
    // The key is read at the tap, not when the listener is added, so Initialize may set it after
    // Awake has run.
    if (animatedButton) animatedButton->ClickSignal.AddListener(this, [this] { OnClick.Invoke(pageKey); });
}

void JournalPageTitleButton::Initialize(std::string key) {
    pageKey = std::move(key);
}

void JournalTOCVisualUI::Describe(Fields& f) {
    f("phaseTemplate", phaseTemplate);
    f("blockTemplate", blockTemplate);
    f("pageTemplate", pageTemplate);
    f("missingPageTemplate", missingPageTemplate);
    f("dividerTemplate", dividerTemplate);
    f("foundPagesButton", foundPagesButton);
    f("helpPageButton", helpPageButton);
    f("wisdomPageButton", wisdomPageButton);
    f("blankPageButton", blankPageButton);
    f("pathPageButton", pathPageButton);
    f("newPathPageIndicator", newPathPageIndicator);
    f("newBlankPageIndicator", newBlankPageIndicator);
    f("menuButtonsContainer", menuButtonsContainer);
    f("menuGroup", menuGroup);
}

void JournalTOCVisualUI::Awake() {
    // All five templates must be assigned, as they are used here without a check. The list serves
    // to hide and show them together and to recognise them among their siblings.
    templates = {phaseTemplate, blockTemplate, &pageTemplate->Object(), &missingPageTemplate->Object(),
                 dividerTemplate};
    for (const auto& each : templates) each->SetActive(false);

    // `event` refers to a member of this object, so the reference kept by the listener stays valid
    // after `relay` returns.
    const auto relay = [this](AnimatedButton* button, Event<>& event) {
        if (button) button->ClickSignal.AddListener(this, [&event] { event.Invoke(); });
    };
    relay(foundPagesButton, OnFoundPagesPageClick);
    relay(helpPageButton, OnHelpClick);
    relay(wisdomPageButton, OnWisdomClick);
    relay(pathPageButton, OnPathPageClick);
    if (blankPageButton) {
        blankPageButton->ClickSignal.AddListener(this, [this] {
            // Opening the blank page counts as having seen it, so its mark goes before the
            // listeners are told.
            UpdateBlankPageIndicator(false);
            OnBlankPageClick.Invoke();
        });
    }
    UpdateNewPathIndicator(false);
    HideMenu(true);
}

void JournalTOCVisualUI::OnDestroy() {
    // The tweens work on the strip, so they stop before it may be destroyed below.
    menuMove.Kill();
    menuScale.Kill();
    menuFade.Kill();
    // The strip lives in the window's wrapper, not below this visual.
    if (menuButtonsContainer && !menuButtonsContainer->Object().IsWithin(Object())) {
        menuButtonsContainer->Object().Destroy();
    }
}

bool JournalTOCVisualUI::IsTemplate(const SceneObject& object) const {
    // Compares addresses, so a copy of a template does not count as one.
    return std::ranges::any_of(templates, [&](const Handle<SceneObject>& each) { return each.Get() == &object; });
}

std::vector<SceneObject*> JournalTOCVisualUI::Entries() const {
    std::vector<SceneObject*> entries;
    for (SceneObject* child : pageTemplate->Object().Parent()->Children()) {
        // Destroyed entries stay among the children until the frame ends; without this check, a
        // call right after a rebuild would list old and new ones together.
        if (!IsTemplate(*child) && !child->IsBeingDestroyed()) entries.push_back(child);
    }
    return entries;
}

SceneObject& JournalTOCVisualUI::AddCopy(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = original.Copy(&parent);
    // Going last makes the order of the AddCopy calls the order on the page.
    copy.SetAsLastSibling();
    copy.SetActive(true);
    return copy;
}

void JournalTOCVisualUI::UpdateTOC(const std::vector<std::string>& visitedPhases, const JournalModel& journalModel,
                                   const PageMetaLibraryModel& pageMetaLibraryModel,
                                   const LocalizationModel& localizationModel, bool isInteractive, bool isPathNew) {
    SceneObject& entries = *pageTemplate->Object().Parent();
    // A copy of the child list, so that the loop does not depend on how the parent's own list
    // changes while children are destroyed.
    const std::vector<SceneObject*> children = entries.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (IsTemplate(**child)) continue;
        // Out of the layout at once, though it goes only at the end of the frame.
        (*child)->SetActive(false);
        (*child)->Destroy();
    }

    Reparent();
    for (const auto& each : templates) each->SetActive(true);
    UpdateNewPathIndicator(isPathNew);

    // A heading is added when a key differs from the one before, so the library has to keep the
    // pages of a phase, and of a block within it, together. Phases A, A, B, A would give three
    // headings, the last one a second A.
    std::string lastPhase;
    std::string lastBlock;
    for (const PageMetaModel& meta : pageMetaLibraryModel.PageMetaModels) {
        if (!SHOW_UNVISITED_PHASES && std::ranges::find(visitedPhases, meta.PhaseKey) == visitedPhases.end()) continue;
        bool opensPhase = false;
        if (meta.PhaseKey != lastPhase) {
            SceneObject& heading = AddCopy(*phaseTemplate, *phaseTemplate->Parent());
            if (const auto text = heading.GetComponentInChildren<Text>()) {
                text->SetText(localizationModel.GetText(meta.PhaseKey));
            }
            lastPhase = meta.PhaseKey;
            // Forgetting the block makes the new phase open with its own block heading, even if
            // the previous phase ended on the same block key.
            lastBlock.clear();
            opensPhase = true;
        }
        if (meta.BlockKey != lastBlock) {
            // Dividers stand only between blocks of one phase. A phase with blocks X and Y gives
            // the phase heading, X and its pages, a divider, then Y and its pages.
            if (!opensPhase) AddCopy(*dividerTemplate, *dividerTemplate->Parent());
            SceneObject& heading = AddCopy(*blockTemplate, *blockTemplate->Parent());
            if (const auto title = heading.GetComponent<JournalTOCBlockTitle>()) {
                const auto colours = BlockColorLibrary::Get();
                // Colours are looked up by the lower-case key, while the heading's text uses the
                // key as it is. Without a colour library the heading is black.
                const std::string block = Utf8::ToLower(meta.BlockKey);
                title->Initialize(localizationModel.GetText(meta.BlockKey),
                                  colours ? colours->GetUITextColor(block) : Color::Black);
            }
            lastBlock = meta.BlockKey;
        }

        const JournalModel::Page page = journalModel.GetPage(meta.PageKey);
        // The headings are already placed by now, so a block whose pages are unknown to the
        // journal still shows its title.
        if (!page) continue;
        const JournalTOCPageTitle& original = page->IsCollected ? *pageTemplate : *missingPageTemplate;
        // Collected and missing pages go under the same parent, which keeps them mixed in library
        // order.
        SceneObject& entry = AddCopy(original.Object(), entries);
        // A page without a title keeps its entry, with the number beside an empty text.
        std::string title = pageMetaLibraryModel.GetTitle(meta.PageKey).value_or("");
        if (!title.empty()) title = Utf8::ToLower(title);
        if (Languages::SelectedLanguage() == Languages::HINGLISH_LANGUAGE) title = ToHinglishFontText(title);
        if (const auto pageTitle = entry.GetComponent<JournalTOCPageTitle>()) {
            pageTitle->Initialize(title, page->PageNumber, page->IsNew());
        }
        if (const auto button = entry.GetComponent<JournalPageTitleButton>()) {
            if (isInteractive) {
                button->Initialize(page->PageKey);
                // Entries come and go with each build; passing their taps on lets outside
                // listeners subscribe once to this object.
                button->OnClick.AddListener(this, [this](const std::string& key) { OnPageTitleClick.Invoke(key); });
            } else {
                // A contents page that is only looked at loses its tap handling entry by entry,
                // and the whole visual is made untouchable after the loop.
                button->DestroyComponent();
                if (const auto animated = entry.GetComponent<AnimatedButton>()) animated->DestroyComponent();
            }
        }
    }

    if (!isInteractive) UIHelper::MakeUntouchable(Object());
    for (const auto& each : templates) each->SetActive(false);
}

void JournalTOCVisualUI::Reparent() {
    if (!menuButtonsContainer) return;
    // The search starts from the topmost ancestor, because the wrapper is not below this visual.
    SceneObject* root = &Object();
    while (root->Parent()) root = root->Parent().Get();
    const Ptr<SceneObject> wrapper = root->Find(kMenuWrapper);
    // The flag keeps repeated calls from filling the log: the warning returns only if a wrapper
    // was found in between.
    if (!wrapper && !isWrapperMissing) {
        Log::Warning("{} keeps its menu, as no '{}' holds it.", Object().HierarchyPath(), kMenuWrapper);
    }
    isWrapperMissing = !wrapper;
    // Both UpdateTOC and ShowMenu call this, so a strip that is already in place must be left
    // alone.
    if (!wrapper || menuButtonsContainer->Object().Parent().Get() == wrapper.Get()) return;
    menuButtonsContainer->Object().SetParent(wrapper.Get(), KeepPose::Local);
    const Vec2 min = menuButtonsContainer->OffsetMin();
    const Vec2 max = menuButtonsContainer->OffsetMax();
    // Zero horizontal offsets put the strip's sides on its anchors in the new parent, while the
    // vertical ones are kept. Offsets of (12, -40) and (-12, 20) become (0, -40) and (0, 20).
    menuButtonsContainer->SetOffsets({0, min.y}, {0, max.y});
}

void JournalTOCVisualUI::ShowMenu() {
    Reparent();
    // Set before MoveMenu, which reads it to decide whether the strip takes touches.
    menuVisible = true;
    MoveMenu(kMenuShownY, 1, 1, kMenuDuration);
}

void JournalTOCVisualUI::HideMenu(bool instant) {
    menuVisible = false;
    MoveMenu(kMenuHiddenY, 0.5f, 0, instant ? 0.f : kMenuDuration);
}

void JournalTOCVisualUI::MoveMenu(float y, float scaleY, float alpha, float duration) {
    if (!menuButtonsContainer) return;
    // A menu reopened while still closing would otherwise have two tweens pulling at the same
    // values.
    menuMove.Kill();
    menuScale.Kill();
    menuFade.Kill();
    RectTransform& strip = *menuButtonsContainer;
    SceneObject& object = strip.Object();
    // Switches at the start of the move, so a closing strip lets touches through while it is still
    // fading.
    if (menuGroup) menuGroup->SetBlocksRaycasts(menuVisible);
    // The instant path sets the same end values that the tweens below would reach.
    if (duration <= 0) {
        strip.SetAnchoredPosition({strip.AnchoredPosition().x, y});
        object.SetLocalScale({object.LocalScale().x, scaleY, object.LocalScale().z});
        if (menuGroup) menuGroup->SetAlpha(alpha);
        return;
    }
    // Only the height on screen is animated; x keeps its current value, and so do the x and z of
    // the scale.
    menuMove = Tween::AnchoredMove(&strip, Vec2{strip.AnchoredPosition().x, y}, duration);
    menuScale = Tween::Scale(&object, Vec3{object.LocalScale().x, scaleY, object.LocalScale().z}, duration);
    if (menuGroup) menuFade = Tween::Alpha(menuGroup.Get(), alpha, duration);
}

void JournalTOCVisualUI::UpdateNewPathIndicator(bool isPathNew) {
    if (newPathPageIndicator) newPathPageIndicator->SetActive(isPathNew);
}

void JournalTOCVisualUI::UpdateBlankPageIndicator(bool visible) {
    if (newBlankPageIndicator) newBlankPageIndicator->SetActive(visible);
}

void JournalTOCVisualUI::SetMenuEntryShown(JournalPageMode mode, bool shown) {
    // A mode without a button here gives null, and the call then changes nothing.
    AnimatedButton* button = mode == JournalPageMode::Help        ? helpPageButton.Get()
                             : mode == JournalPageMode::Wisdoms   ? wisdomPageButton.Get()
                             : mode == JournalPageMode::Path      ? pathPageButton.Get()
                             : mode == JournalPageMode::BlankPage ? blankPageButton.Get()
                             : mode == JournalPageMode::TOC       ? foundPagesButton.Get()
                                                                  : nullptr;
    if (button) button->Object().SetActive(shown);
}

}  // namespace wf
