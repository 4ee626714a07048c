#pragma once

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
    /// The copy has the original's name and looks, and none of its views.
    static StandIn& Create(RectTransform& original, SceneObject& parent);

    /// Free to be scaled and turned about its middle.
    SceneObject& Copy() const { return Object().Child(0); }

private:
    void LateUpdate() override { Follow(); }
    void Follow();

    Handle<RectTransform> original;
};

}  // namespace wf
