/*
 * Declares the views behind the stencil interfaces: a base with the movement, scale, twist and
 * collider, and one subclass for each kind of content. A subclass fills its renderer and calls
 * `RefreshCollider`; the base does the rest. `Describe` and `Initialize` are extended by calling
 * the base version first, without which the shared fields would stay unbound and the view would
 * not be in `Refs<IStencil>`.
 */
#pragma once

#include "graffiti/shapes/stencil.h"

namespace wf {

class BoxCollider;
class Renderer;
class SpriteRenderer;
class TextMesh;

/// Its own object lies against the wall and carries the scale; the picture is below the twist container.
class StencilView : public View, public virtual IStencil {
public:
    void Describe(Fields& f) override;
    // Joining the list is what lets the commands find this view when they set collider depths or
    // destroy all stencils.
    void Initialize() override { Join(stencilRefs, this); }

    Vec2 DragScreenOffset() const override { return dragScreenOffset; }
    Vec3 WorldPosition() const override { return Object().Position(); }
    // Just stored here. The command that moves the selection adds it to the touch.
    void SetDragOffset(Vec2 screenOffset) override { dragScreenOffset = screenOffset; }
    void SetPosition(Vec3 worldPosition) override;
    void SetRotation(Quat rotation) override { Object().SetRotation(rotation); }
    void Scale(float scale) override;
    void Twist(float angle) override;
    // Hands out the child, since the twist is not in the rotation of the view's own object.
    SceneObject& GetTransform() const override { return *twistContainer; }
    std::array<Vec3, 4> GetOuterPositions() const override;
    float MoveDuration() const override { return moveDuration; }
    void SetColliderDepth(ColliderDepth colliderDepth) override;

protected:
    /// Fits the collider round a picture on the collider's object.
    void RefreshCollider(const Renderer& picture);

private:
    Inject<Refs<IStencil>> stencilRefs{this, "stencilRefs"};

    // Limits for the width and height of the object's local scale, not for its size in the world.
    float minScale = 0.5f;
    float maxScale = 2;
    Handle<SceneObject> twistContainer;
    // Its width and height follow the picture; its depth tells whether the stencil is the selected
    // one.
    Handle<BoxCollider> myCollider;

    Vec2 dragScreenOffset{0.f};
    // Grows with each `SetPosition` and is never reset, so it covers all drags of this stencil
    // together.
    float moveDuration = 0;
};

// Shows one sprite. `GetKey` dereferences it, so `SetShape` must have been called before.
class ShapeStencilView : public StencilView, public IShapeStencil {
public:
    void Describe(Fields& f) override;

    void SetShape(std::shared_ptr<Sprite> sprite) override;
    std::string GetKey() const override;

private:
    Handle<SpriteRenderer> spriteRenderer;
};

// Holds the same sprite twice, so that the copy for the walls can be switched without a change to
// what the player sees.
class ShapeStickerView : public StencilView, public IShapeSticker {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void SetShape(std::shared_ptr<Sprite> sprite) override;
    void SetGhostVisible(bool visible) override;
    std::string GetKey() const override;

private:
    Inject<Ref<IShapeSticker>> shapeStickerRef{this, "shapeStickerRef"};

    /// Starts disabled.
    Handle<SpriteRenderer> ghostRenderer;
    /// What the player sees.
    Handle<SpriteRenderer> previewRenderer;
};

// Its key is the same for every tag, so the player's words do not get into the analytics.
class TextStencilView : public StencilView, public ITextStencil {
public:
    void Describe(Fields& f) override;

    void SetFont(const GraffitiFont& font) override;
    void SetText(std::string text) override;
    std::string GetKey() const override { return "TextStencil"; }

private:
    Handle<TextMesh> textMesh;
};

}  // namespace wf
