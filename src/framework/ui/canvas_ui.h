#pragma once

#include "engine/core/enum.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wf {

class Camera;
class RectTransform;
class SceneObject;

/// Each is drawn above those before it. Within a layer, what is added later is drawn on top.
WF_ENUM(CanvasLayer, UI, Background, Window, Prompt, Overlay, SceneLoad);

/// The root canvas, which holds all of the screen's interface for the whole run.
class ICanvasUI {
public:
    /// In the canvas's local units, also for a point outside it.
    virtual Vec2 ScreenToCanvas(Vec2 screenPosition) const = 0;
    /// From screen pixels to canvas units.
    virtual Vec2 ScaleToCanvas(Vec2 scale) const = 0;
    /// Screen pixels for one unit.
    virtual float GetCanvasScale() const = 0;
    virtual RectTransform& GetRectTransform() const = 0;
    /// Puts the object on top of the layer, with its local placement.
    virtual void AddChild(SceneObject& child, CanvasLayer layer) = 0;
    /// Null for a canvas that is drawn over the cameras.
    virtual Ptr<Camera> GetCamera() const = 0;
    /// The parent of what is on the layer; null for a value that is no layer.
    virtual Ptr<SceneObject> GetLayer(CanvasLayer layer) const = 0;

protected:
    ~ICanvasUI() = default;
};

}  // namespace wf
