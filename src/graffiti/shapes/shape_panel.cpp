/*
 * Runs the shape drawer with its two grids, stencils and stickers, and the buttons inside them.
 * Both grids share the same code: each carries its own page key and a pointer to its list in the
 * game state. On showing, the drawer restores the remembered pages and tab; later page turns are
 * remembered, and the unlock records of the shapes on the page are marked as seen. Button taps
 * leave as events that carry the kind and the sprite.
 */
#include "graffiti/shapes/shape_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_scroll_view.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/shapes/shape_signals.h"

namespace wf {

WF_COMPONENT(PlaceableShapeUIView);
WF_COMPONENT(StencilsContainerUIView);
WF_COMPONENT(StickersContainerUIView);
WF_COMPONENT(GraffitiStencilsUIView);

void PlaceableShapeUIView::Describe(Fields& f) {
    f("button", button);
    f("image", image);
    f("newIndicator", newIndicator);
    f("lockedOverlay", lockedOverlay);
}

void PlaceableShapeUIView::Initialize() {
    Listen(button->ClickSignal, this, &PlaceableShapeUIView::OnClick);
}

// Fills in the button after it has been created; the overload without parameters only hooks up the
// tap. The name has to be read before `shape` is moved into the image. A locked shape gets its
// sprite too, although the image is hidden, because `Name` and `OnClick` take it from there.
void PlaceableShapeUIView::Initialize(std::shared_ptr<Sprite> shape, bool isStickerShape, bool isLockedShape,
                                      bool isNew) {
    isSticker = isStickerShape;
    isLocked = isLockedShape;
    Object().SetName(shape->Name());
    image->SetSprite(std::move(shape));
    image->Object().SetActive(!isLocked);
    lockedOverlay->SetActive(isLocked);
    SetIsNew(isNew);
}

const std::string& PlaceableShapeUIView::Name() const {
    return image->GetSprite()->Name();
}

void PlaceableShapeUIView::OnClick() {
    if (isLocked) {
        // A locked shape stops here, so `ClickedSignal` fires for unlocked ones only. Both events
        // are tested first, as either may be absent.
        if (lockedShapeTappedEvent) lockedShapeTappedEvent->Dispatch(isSticker, image->GetSprite());
        return;
    }
    ClickedSignal.Invoke(image->GetSprite());
    if (placeableShapeTappedEvent) placeableShapeTappedEvent->Dispatch(isSticker, image->GetSprite());
}

void GraffitiStencilsUIView::Grid::Describe(Fields& f) {
    f("tab", Tab);
    f("newIndicator", NewIndicator);
    f("scrollSnap", ScrollSnap);
    f("container", Container);
    f("pagination", Pagination);
}

void GraffitiStencilsUIView::Grid::SetOpen(bool isOpen) const {
    ScrollSnap->Object().SetActive(isOpen);
    Pagination->SetActive(isOpen);
    // The open grid's tab cannot be tapped, which leaves the other tab as the one that switches.
    Tab->SetInteractable(!isOpen);
}

void GraffitiStencilsUIView::Grid::UpdateNewIndicator(bool instant) const {
    // This looks at the items of the whole container, so a new shape on another page keeps the
    // indicator up.
    const bool hasNew = std::ranges::any_of(Container->Items<PlaceableShapeUIView>(), &PlaceableShapeUIView::IsNew);
    hasNew ? NewIndicator->PopIn({}, instant) : NewIndicator->PopOut({}, false, instant);
}

GraffitiStencilsUIView::Grid GraffitiStencilsUIView::StencilGrid() {
    // Only the parts that differ between the grids are set here; the handles are filled in through
    // `Describe`.
    return {DrawerKeys::kStencilPage, &GameStateModel::UnlockedStencils};
}

GraffitiStencilsUIView::Grid GraffitiStencilsUIView::StickerGrid() {
    return {DrawerKeys::kStickerPage, &GameStateModel::UnlockedStickers};
}

void GraffitiStencilsUIView::Describe(Fields& f) {
    DrawerView::Describe(f);
    f("stencils", stencils);
    f("stickers", stickers);
}

void GraffitiStencilsUIView::Initialize() {
    DrawerView::Initialize();
    graffitiStencilsUIRef->Set(this);
    for (Grid* grid : {&stencils, &stickers}) {
        // `grid` points at a member of this view and is captured by value, so each listener keeps
        // its own grid after the loop ends.
        Listen(grid->Tab->InstantClickSignal, this, [this, grid] { SetStickersVisible(grid == &stickers); });
        Listen(grid->ScrollSnap->PageChanged, this, [this, grid](int page) { OnPageChanged(*grid, page); });
    }
}

void GraffitiStencilsUIView::ToggleSticker(bool available) {
    stickers.Tab->Object().SetActive(available);
}

void GraffitiStencilsUIView::ToggleStencil(bool available) {
    stencils.Tab->Object().SetActive(available);
}

void GraffitiStencilsUIView::OnShow() {
    for (const Grid* grid : {&stencils, &stickers}) {
        grid->UpdateNewIndicator(true);
        grid->ScrollSnap->ChangePage(Recall(grid->PageKey));
    }
    // Stickers also win when the stencil tab is switched off, even if stencils were remembered.
    // `SetStickersVisible` then stores that choice as the new remembered one.
    SetStickersVisible(Recall(DrawerKeys::kStickersShowing) == 1 || !stencils.Tab->Object().IsActiveSelf());
}

void GraffitiStencilsUIView::OnAnimatedIn() {
    // `OnPageChanged` marks nothing while the drawer is not open, so the pages restored by
    // `OnShow` are handled here, once it has come in.
    MarkPageAsSeen(stencils);
    MarkPageAsSeen(stickers);
}

void GraffitiStencilsUIView::SetStickersVisible(bool show) {
    stickers.SetOpen(show);
    stencils.SetOpen(!show);
    Remember(DrawerKeys::kStickersShowing, show ? 1 : 0);
}

void GraffitiStencilsUIView::OnPageChanged(Grid& grid, int page) {
    // The exchange comes first on purpose: the page is noted even while the drawer is closed, so
    // `OnAnimatedIn` finds the right one. A repeat of the same page ends here, without another
    // save or pass over the records.
    if (std::exchange(grid.PreviousPaginationIndex, page) == page || !IsOpen()) return;
    Remember(grid.PageKey, page);
    MarkPageAsSeen(grid);
}

void GraffitiStencilsUIView::MarkPageAsSeen(const Grid& grid) {
    GameStateModel& gameState = *gameStateModelRef->Get();
    for (auto* shape : grid.Container->ItemsOnPage<PlaceableShapeUIView>(grid.PreviousPaginationIndex)) {
        // The member pointer selects this grid's list, and records are matched by sprite name. A
        // shape without a record changes nothing.
        for (UnlockableStencilModel& unlocked : gameState.*grid.Unlocked) {
            if (unlocked.StencilName == shape->Name() && std::exchange(unlocked.IsSeen, true)) shape->SetIsNew(false);
        }
    }
    // This reads the `IsNew` flags of the shapes, not the saved records, so it has to follow the
    // loop.
    grid.UpdateNewIndicator(false);
}

}  // namespace wf
