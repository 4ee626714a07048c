#pragma once

#include "engine/ui/pointer.h"
#include "graffiti/mode/drawer.h"

namespace wf {

class BrushSizeTappedEvent;
class Graphic;
class Image;
class PagedScrollView;
struct BrushType;

class IBrushSelectionUI : public virtual IDrawerUI {
public:
    virtual void UpdatePickedBrush(int index) = 0;
};

class IQuickBrushSelectionUI : public virtual IView {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A tile whose background shows whether it is the chosen one.
class BrushTile : public Component {
public:
    void Describe(Fields& f) override;
    void SetHighlighted(bool highlighted);

private:
    Handle<Graphic> background;
    Color highlightedColor;
    Color normalColor;
};

class BrushButtonUIView : public BrushTile, public IPointerHandler {
public:
    /// With the brush's index.
    Event<int> BrushSelected;

    void Describe(Fields& f) override;
    /// The icon is scaled by the brush's size.
    void SetBrush(int brushIndex, const BrushType& brush);
    void OnPointerClick(const PointerEvent& event) override;

private:
    Handle<Image> target;
    int index = 0;
};

class BrushContainerUIView : public PagedContainerView {};

/// The brush drawer, with a button for each brush of the library.
class BrushSelectionUIView : public DrawerView, public IBrushSelectionUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void UpdatePickedBrush(int index) override;

private:
    void AddButtons();
    void OnShow() override;

    Inject<Ref<IBrushSelectionUI>> brushSelectionUIRef{this, "brushSelectionUIRef"};
    Inject<BrushSizeTappedEvent> brushSizeTappedEvent{this, "brushSizeTappedEvent"};

    Handle<PagedScrollView> scrollSnap;
    Handle<BrushContainerUIView> brushContainer;
    /// Inactive, and outside the container.
    Handle<BrushButtonUIView> brushButtonTemplate;
};

/// Lights up and grows while a pointer is over it.
class QuickBrushButtonUIView : public BrushTile, public IHoverHandler {
public:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void SetHovered(bool hovered);
};

/// A look at the brushes while the spray button is held. It does not change the brush. Its object starts inactive.
class QuickBrushSelectionUIView : public View, public IQuickBrushSelectionUI {
public:
    void Initialize() override { quickBrushSelectionUIRef->Set(this); }
    void Show() override { Object().SetActive(true); }
    void Hide() override { Object().SetActive(false); }

private:
    Inject<Ref<IQuickBrushSelectionUI>> quickBrushSelectionUIRef{this, "quickBrushSelectionUIRef"};
};

}  // namespace wf
