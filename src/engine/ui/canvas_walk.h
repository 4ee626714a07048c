#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"

namespace wf {

class Batch;
class Graphic;
class RectTransform;
class SceneObject;

/// An active interface object, with what the groups and masks above it make of it.
struct CanvasNode {
    SceneObject& Object;
    RectTransform& Transform;
    float Alpha;
    bool BlocksRaycasts;
    /// In screen pixels.
    std::optional<Rect> Clip;
};

using CanvasVisitor = std::function<void(const CanvasNode&)>;

/// Visits the rectangles of one canvas in drawing order. The visitor must leave the hierarchy as it is.
void WalkCanvas(SceneObject& root, const CanvasVisitor& visit);

/// Visits the world canvases that their event cameras show, then the screen canvases.
void WalkAllCanvases(const CanvasVisitor& visit);

/// `toTarget` takes world positions to the batch's space. Given `from`, the graphics before it are left out.
void DrawCanvas(SceneObject& root, Batch& batch, const Mat4& toTarget, float pixelsPerUnit,
                const Graphic* from = nullptr);

}  // namespace wf
