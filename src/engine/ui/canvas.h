#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace wf {

class Graphic;

/// The root of an interface that is drawn over the cameras. It scales and centres its object so that world positions
/// below it are screen pixels. Its rectangle is 1080 units wide and 1920 high, or higher in a narrower window.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    void Describe(Fields& f) override;

    /// Screen pixels for one unit.
    static float ScaleFactor();
    /// How many units wider than the canvas the window is.
    static float Overhang();

    /// The enabled canvases, lowest sorting order first.
    static std::vector<Handle<Canvas>> All();
    /// Follows a change of the screen's size.
    static void FitAllToScreen();
    /// The first graphic that hides every pixel of the screen under something opaque, so that nothing drawn before it
    /// would show; null when none does.
    static const Graphic* ScreenCover();
    /// From `cover` on, when there is one: what lies beneath it would only be painted over.
    static void DrawScreenCanvases(const Graphic* cover = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    int sortingOrder = 0;
    Vec2 fittedScreenSize{0.f};
};

/// Fades its object and all below it, and decides how they take pointers. Nested groups multiply.
class CanvasGroup : public Component {
public:
    void Describe(Fields& f) override;

    /// A group that is faded out still takes pointers.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Off, the controls below ignore presses but still stop them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// Off, pointers pass through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// Whether no group on the object or above it forbids interaction.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Clips the drawing and the pointers of its object's descendants to its rectangle. Screen canvases only.
class RectMask : public Component {};

}  // namespace wf
