#pragma once

#include "engine/core/curve.h"
#include "framework/core/view.h"

namespace wf {

class BoxCollider;
class MeshRenderer;
class RendererVisibility;
struct GameStateModel;

/// An arrow in the world, pointing along its object's +Y. It adds its own renderer and collider, and pulses until the
/// player has found the way to the park.
class NavigationArrow : public View {
public:
    /// It has come into the camera's view, or left it, whether it is shown or not.
    Event<> OnVisibilityChanged;

    void Describe(Fields& f) override;

    bool IsInView() const;
    /// With `tween` it fades, and only the end of the fade changes whether it can be tapped.
    void SetVisible(bool visible, bool tween);

private:
    void Awake() override { LoadMeshIfNeeded(); }
    void Update() override;
    void LoadMeshIfNeeded();
    void UpdateMaterial();

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    Color color1 = Color::White;
    Color color2{1, 0.8f, 0.34f, 1};
    float bend = 0;
    float bow = 0;
    float twirl = 0;
    float width = 1;
    float length = 0.5f;
    Curve thisCurve = Curve::EaseInOut(0, 0, 1, 1);

    Handle<BoxCollider> boxCollider;
    Handle<RendererVisibility> renderVisibility;
    Handle<MeshRenderer> myRenderer;
    float opacity = 1;
};

}  // namespace wf
