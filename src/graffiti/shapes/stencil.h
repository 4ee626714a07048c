#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "framework/core/view.h"

namespace wf {

class Sprite;
struct GraffitiFont;

/// Something on a wall that two fingers move, scale and turn. The one being placed is in the holder labelled
/// `Selected`.
class ITransformable : public virtual IView {
public:
    /// Screen pixels from the fingers to it, as they were when the drag began.
    virtual Vec2 DragScreenOffset() const = 0;
    virtual Vec3 WorldPosition() const = 0;
    virtual void SetDragOffset(Vec2 screenOffset) = 0;
    virtual void SetPosition(Vec3 worldPosition) = 0;
    /// Lays it against a wall; its twist stays.
    virtual void SetRotation(Quat rotation) = 0;
    /// Adds to its scale, within its limits.
    virtual void Scale(float scale) = 0;
    /// Turns it anticlockwise on the wall.
    virtual void Twist(float angle) = 0;
    /// The object that carries the twist.
    virtual SceneObject& GetTransform() const = 0;
    /// The picture's corners in the world, clockwise from its top left.
    virtual std::array<Vec3, 4> GetOuterPositions() const = 0;
    /// Seconds spent being moved.
    virtual float MoveDuration() const = 0;
};

enum class ColliderDepth { Thick, Thin };

/// A stencil, a sticker or a tag that is being placed. Each is in `Refs<IStencil>`.
class IStencil : public ITransformable {
public:
    virtual void SetColliderDepth(ColliderDepth colliderDepth) = 0;
    /// Names it in the analytics.
    virtual std::string GetKey() const = 0;
};

class IShapeStencil : public virtual IStencil {
public:
    virtual void SetShape(std::shared_ptr<Sprite> sprite) = 0;
};

class IShapeSticker : public IShapeStencil {
public:
    /// The ghost is the copy that the walls film and stamp into their paint.
    virtual void SetGhostVisible(bool visible) = 0;
};

class ITextStencil : public virtual IStencil {
public:
    /// Before `SetText`.
    virtual void SetFont(const GraffitiFont& font) = 0;
    virtual void SetText(std::string text) = 0;
};

}  // namespace wf
