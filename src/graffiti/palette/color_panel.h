#pragma once

#include "graffiti/mode/drawer.h"
#include "graffiti/palette/palette_libraries.h"

namespace wf {

class ColorTappedEvent;
class LockedColorTappedEvent;
class Graphic;
class PagedScrollView;
struct GameStateModel;

class IGraffitiColorsUI : public virtual IDrawerUI {};

class IColorsContainerUI : public virtual IView, public virtual IContainer {
public:
    /// Highlights every button of that colour, and no other.
    virtual void SetColorSelected(Color color) = 0;
};

/// One swatch. Until it is given a colour it stands for a locked one: its own button stays off, and its padlock answers
/// a tap with what brings it.
class ColorButtonUIView : public View {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    int Pack() const { return pack; }
    Color GetColor() const { return color; }
    void SetColor(int colorPack, Color value, bool seen);
    void SetSeen(bool seen);
    void SetSelected(bool selected);

private:
    void OnClick();
    void OnLockClick();

    Inject<ColorTappedEvent> colorTappedEvent{this, "colorTappedEvent"};
    Inject<LockedColorTappedEvent> lockedColorTappedEvent{this, "lockedColorTappedEvent", Optional};

    Handle<AnimatedButton> button;
    Handle<AnimatedButton> lockButton;
    Handle<Graphic> colorImage;
    Handle<SceneObject> newIndicator;
    Handle<SceneObject> lockObject;

    int pack = GraffitiColorLibrary::kNoPack;
    Color color = Color::Clear;
};

class ColorsContainerUIView : public PagedContainerView, public IColorsContainerUI {
public:
    void Initialize() override { colorsContainerUIRef->Set(this); }
    void SetColorSelected(Color color) override;

private:
    Inject<Ref<IColorsContainerUI>> colorsContainerUIRef{this, "colorsContainerUIRef"};
};

/// The colour drawer. It opens at the page it was left on, and the packs on a page that was shown count as seen.
class GraffitiColorsUIView : public DrawerView, public IGraffitiColorsUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

private:
    void OnShow() override;
    void OnPageChanged(int page);
    void MarkPageAsSeen(int page);

    Inject<Ref<IGraffitiColorsUI>> graffitiColorsUIRef{this, "graffitiColorsUIRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    Handle<PagedScrollView> scrollSnap;
    Handle<ColorsContainerUIView> colorsContainer;
};

}  // namespace wf
