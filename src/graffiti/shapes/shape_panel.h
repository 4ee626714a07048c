#pragma once

#include <memory>
#include <string>

#include "graffiti/mode/drawer.h"

namespace wf {

class AnimatedPanel;
class Image;
class PagedScrollView;
class LockedShapeTappedEvent;
class PlaceableShapeTappedEvent;
class Sprite;
struct GameStateModel;
struct UnlockableStencilModel;

class IGraffitiStencilsUI : public virtual IDrawerUI {
public:
    /// These show or hide a tab. Without the stencil tab the drawer opens on the stickers.
    virtual void ToggleSticker(bool available) = 0;
    virtual void ToggleStencil(bool available) = 0;
};

class IStencilsContainerUI : public virtual IView, public virtual IContainer {};
class IStickersContainerUI : public virtual IView, public virtual IContainer {};

/// The button of one stencil or sticker. A locked one hides its picture, and a tap on it asks what brings it.
class PlaceableShapeUIView : public View {
public:
    Event<std::shared_ptr<Sprite>> ClickedSignal;

    void Describe(Fields& f) override;
    void Initialize() override;
    void Initialize(std::shared_ptr<Sprite> shape, bool isStickerShape, bool isLockedShape, bool isNew);

    /// Of its picture, which is what the game state knows it by.
    const std::string& Name() const;
    bool IsNew() const { return newIndicator->IsActiveSelf(); }
    void SetIsNew(bool isNew) { newIndicator->SetActive(isNew && !isLocked); }

private:
    void OnClick();

    Inject<PlaceableShapeTappedEvent> placeableShapeTappedEvent{this, "placeableShapeTappedEvent", Optional};
    Inject<LockedShapeTappedEvent> lockedShapeTappedEvent{this, "lockedShapeTappedEvent", Optional};

    Handle<AnimatedButton> button;
    Handle<Image> image;
    Handle<SceneObject> newIndicator;
    Handle<SceneObject> lockedOverlay;

    bool isLocked = false;
    bool isSticker = false;
};

class StencilsContainerUIView : public PagedContainerView, public IStencilsContainerUI {
public:
    void Initialize() override { stencilsContainerUIRef->Set(this); }

private:
    Inject<Ref<IStencilsContainerUI>> stencilsContainerUIRef{this, "stencilsContainerUIRef"};
};

class StickersContainerUIView : public PagedContainerView, public IStickersContainerUI {
public:
    void Initialize() override { stickersContainerRef->Set(this); }

private:
    Inject<Ref<IStickersContainerUI>> stickersContainerRef{this, "stickersContainerRef"};
};

/// The drawer of stencils and stickers. It opens on the tab and the pages that it was left on. A new shape counts as
/// seen when its page is shown, and loses its mark the time after that.
class GraffitiStencilsUIView : public DrawerView, public IGraffitiStencilsUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void ToggleSticker(bool available) override;
    void ToggleStencil(bool available) override;

private:
    using UnlockList = std::vector<UnlockableStencilModel> GameStateModel::*;

    /// One tab and the pages behind it.
    struct Grid {
        std::string_view PageKey;
        UnlockList Unlocked;

        /// Disabled while it is the open one.
        Handle<AnimatedButton> Tab{};
        Handle<AnimatedPanel> NewIndicator{};
        Handle<PagedScrollView> ScrollSnap{};
        Handle<PagedContainerView> Container{};
        Handle<SceneObject> Pagination{};

        /// The last that the scroller reported.
        int PreviousPaginationIndex = kNoPage;

        void Describe(Fields& f);
        void SetOpen(bool isOpen) const;
        void UpdateNewIndicator(bool instant) const;
    };

    static Grid StencilGrid();
    static Grid StickerGrid();

    void OnShow() override;
    void OnAnimatedIn() override;
    void SetStickersVisible(bool show);
    void OnPageChanged(Grid& grid, int page);
    void MarkPageAsSeen(const Grid& grid);

    Inject<Ref<IGraffitiStencilsUI>> graffitiStencilsUIRef{this, "graffitiStencilsUIRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    Grid stencils = StencilGrid();
    Grid stickers = StickerGrid();
};

}  // namespace wf
