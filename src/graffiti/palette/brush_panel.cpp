/*
 * Builds the brush drawer and lights up its tiles. Each button carries its brush's index in the
 * library; a tap goes from the button to the drawer, which dispatches it as a signal. The tap
 * itself does not move the highlight: that waits for UpdatePickedBrush. The quick tiles share the
 * highlight but follow the pointer instead.
 */
#include "graffiti/palette/brush_panel.h"

#include "engine/animation/tween.h"
#include "engine/core/global.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_scroll_view.h"
#include "framework/ui/ui_hooks.h"
#include "graffiti/palette/palette_libraries.h"
#include "graffiti/palette/palette_signals.h"

namespace wf {
namespace {

constexpr float kHoveredScale = 1.3f;
constexpr float kHoverSeconds = 0.2f;

}  // namespace

WF_COMPONENT(BrushButtonUIView);
WF_COMPONENT(BrushContainerUIView);
WF_COMPONENT(BrushSelectionUIView);
WF_COMPONENT(QuickBrushButtonUIView);
WF_COMPONENT(QuickBrushSelectionUIView);

void BrushTile::Describe(Fields& f) {
    f("background", background);
    f("highlightedColor", highlightedColor);
    f("normalColor", normalColor);
}

void BrushTile::SetHighlighted(bool highlighted) {
    background->SetColor(highlighted ? highlightedColor : normalColor);
}

void BrushButtonUIView::Describe(Fields& f) {
    BrushTile::Describe(f);
    f("target", target);
}

void BrushButtonUIView::SetBrush(int brushIndex, const BrushType& brush) {
    index = brushIndex;
    target->SetSprite(brush.Icon.Shared());
    target->Object().SetLocalScale(Vec3(brush.Size));
}

void BrushButtonUIView::OnPointerClick(const PointerEvent&) {
    Global<UIHooks>().PlayButtonSound();
    BrushSelected.Invoke(index);
}

void BrushSelectionUIView::Describe(Fields& f) {
    DrawerView::Describe(f);
    f("scrollSnap", scrollSnap);
    f("brushContainer", brushContainer);
    f("brushButtonTemplate", brushButtonTemplate);
}

void BrushSelectionUIView::Initialize() {
    DrawerView::Initialize();
    brushSelectionUIRef->Set(this);
    // Buttons are made only for an empty container, so one that is already filled does not get a
    // second set. Items counts inactive ones too.
    if (brushContainer->Items<BrushButtonUIView>().empty()) AddButtons();
}

void BrushSelectionUIView::AddButtons() {
    const auto library = GraffitiBrushLibrary::Get();
    for (int i = 0; i < std::ssize(library->Brushes); ++i) {
        // The template stays outside the container, so Items does not return it and it takes up no
        // position there.
        SceneObject& copy = brushButtonTemplate->Object().Copy();
        const auto button = copy.GetComponent<BrushButtonUIView>();
        button->SetBrush(i, library->Brushes[i]);
        button->BrushSelected.AddListener(this, [this](int index) { brushSizeTappedEvent->Dispatch(index); });
        copy.SetName(fmt::format("Brush{}", i));
        brushContainer->AddChild(copy);
        // Switched on last, when the copy has its icon and its place on a page.
        copy.SetActive(true);
    }
}

void BrushSelectionUIView::UpdatePickedBrush(int index) {
    const auto buttons = brushContainer->Items<BrushButtonUIView>();
    // Position stands for brush index here, because AddButtons adds the buttons in library order.
    // Adding or sorting them differently would light the wrong tile. An index that no button has
    // clears every highlight.
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetHighlighted(i == index);
}

void BrushSelectionUIView::OnShow() {
    // The brushes keep no page of their own.
    scrollSnap->ChangePage(Recall(DrawerKeys::kColorPage));
}

void QuickBrushButtonUIView::OnPointerEnter(const PointerEvent&) {
    SetHovered(true);
}

void QuickBrushButtonUIView::OnPointerExit(const PointerEvent&) {
    SetHovered(false);
}

// A tile that was switched off under the pointer comes back unlit.
void QuickBrushButtonUIView::OnEnable() {
    SetHovered(false);
}

// The colour changes at once, while the scale takes 0.2 seconds to reach 1.3 or return to 1.
// Running tweens are stopped first, so that a quick enter and exit do not pull the scale both
// ways.
void QuickBrushButtonUIView::SetHovered(bool hovered) {
    SetHighlighted(hovered);
    Tween::KillAll(&Object());
    Tween::Scale(&Object(), Vec3(hovered ? kHoveredScale : 1), kHoverSeconds);
}

}  // namespace wf
