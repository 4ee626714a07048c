/*
 * Runs the colour drawer: swatches send their colour when tapped, and the selection comes back
 * through SetColorSelected. The drawer remembers the player's page and marks the packs on it as
 * seen in the game state. That does not touch the indicators of swatches already built; a tap puts
 * out the one on its own swatch.
 */
#include "graffiti/palette/color_panel.h"

#include "engine/audio/audio.h"
#include "engine/ui/graphic.h"
#include "engine/ui/paged_scroll_view.h"
#include "framework/ui/animated_button.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/palette/palette_signals.h"

namespace wf {

WF_COMPONENT(ColorButtonUIView);
WF_COMPONENT(ColorsContainerUIView);
WF_COMPONENT(GraffitiColorsUIView);

void ColorButtonUIView::Describe(Fields& f) {
    f("button", button);
    f("colorImage", colorImage);
    f("newIndicator", newIndicator);
    f("lockObject", lockObject);
    f("lockButton", lockButton);
}

void ColorButtonUIView::Initialize() {
    Listen(button->ClickSignal, this, &ColorButtonUIView::OnClick);
    if (lockButton) Listen(lockButton->ClickSignal, this, &ColorButtonUIView::OnLockClick);
    // Until SetColor is called the swatch shows no colour and no indicator, and its button is
    // disabled.
    colorImage->Object().SetActive(false);
    SetSeen(true);
    button->Disable();
}

// Undoes the state that Initialize sets, so it has to run after it.
void ColorButtonUIView::SetColor(int colorPack, Color value, bool seen) {
    pack = colorPack;
    color = value;
    colorImage->SetColor(value);
    colorImage->Object().SetName(value.ToHex());
    colorImage->Object().SetActive(true);
    lockObject->SetActive(false);
    SetSeen(seen);
    button->Enable();
}

void ColorButtonUIView::SetSeen(bool seen) {
    newIndicator->SetActive(!seen);
}

void ColorButtonUIView::SetSelected(bool selected) {
    selected ? button->Select() : button->Deselect();
}

void ColorButtonUIView::OnClick() {
    SetSeen(true);
    Audio::PlayOneShot("event:/Soundeffects/Rattle");
    colorTappedEvent->Dispatch(color);
}

void ColorButtonUIView::OnLockClick() {
    // Without this signal a tap on the lock does nothing.
    if (lockedColorTappedEvent) lockedColorTappedEvent->Dispatch();
}

void ColorsContainerUIView::SetColorSelected(Color color) {
    // Goes through the swatches of every page, so the previous choice loses its mark without
    // having to be remembered.
    for (ColorButtonUIView* swatch : Items<ColorButtonUIView>())
        swatch->SetSelected(IsSameColor(swatch->GetColor(), color));
}

void GraffitiColorsUIView::Describe(Fields& f) {
    DrawerView::Describe(f);
    f("scrollSnap", scrollSnap);
    f("colorsContainer", colorsContainer);
}

void GraffitiColorsUIView::Initialize() {
    DrawerView::Initialize();
    graffitiColorsUIRef->Set(this);
    Listen(scrollSnap->PageChanged, this, &GraffitiColorsUIView::OnPageChanged);
}

void GraffitiColorsUIView::OnShow() {
    const int page = Recall(DrawerKeys::kColorPage);
    // With no stored page there is no page to change to, so the first one is marked directly. Show
    // has already set the flag behind IsOpen, so a page change from the call below is not turned
    // away by OnPageChanged.
    if (page == kNoPage) return MarkPageAsSeen(0);
    scrollSnap->ChangePage(page);
}

void GraffitiColorsUIView::OnPageChanged(int page) {
    // Page changes while the drawer is closed or sliding away are neither remembered nor marked as
    // seen.
    if (!IsOpen()) return;
    Remember(DrawerKeys::kColorPage, page);
    MarkPageAsSeen(page);
}

void GraffitiColorsUIView::MarkPageAsSeen(int page) {
    // The flag belongs to the pack, so one swatch on this page also marks its colours on other
    // pages. A page that does not exist marks nothing.
    for (const ColorButtonUIView* swatch : colorsContainer->ItemsOnPage<ColorButtonUIView>(page)) {
        for (UnlockableColorPackModel& unlocked : gameStateModelRef->Get()->UnlockedColorPacks) {
            if (unlocked.Pack == swatch->Pack()) unlocked.IsSeen = true;
        }
    }
}

}  // namespace wf
