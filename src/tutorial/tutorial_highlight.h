#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace wf {

/// A plain colour over its rectangle, but for an opening through which another rectangle shows undimmed.
class Spotlight : public Graphic {
public:
    /// Null closes the opening.
    void SetOpening(RectTransform* value);

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    void LateUpdate() override;

    Handle<RectTransform> opening;
    Rect openingArea;
};

/// A copy of an element of the interface, shown above the dimming. It stays over the original while that moves.
class StandIn : public Component {
public:
    /// The copy has the original's name and looks, and none of its views. With `hideOriginal`, the original draws
    /// nothing until the stand-in goes, though it still takes presses, so that it does not show beside the copy while
    /// that pulses; one that fades itself with a canvas group of its own is left to show.
    static StandIn& Create(RectTransform& original, SceneObject& parent, bool hideOriginal);

    /// Free to be scaled and turned about its middle.
    SceneObject& Copy() const { return Object().Child(0); }

private:
    void LateUpdate() override { Follow(); }
    void OnDestroy() override;
    void Follow();
    /// What hides the original: the veil of a going stand-in over it, or a new one; none where the original fades
    /// itself with a canvas group of its own.
    static Handle<CanvasGroup> Veil(RectTransform& original, SceneObject& parent);

    Handle<RectTransform> original;
    Handle<CanvasGroup> veil;
};

}  // namespace wf
