/*
 * Gives stencils, stickers and tags their behaviour on a wall. The base view moves and scales its
 * own object but turns a child, so laying it on another wall leaves the twist alone. The derived
 * views put a sprite or text into their renderers and then have the base fit the collider round
 * it. That collider serves both for picking by ray and for the corners that `GetOuterPositions`
 * reports, so it must be refitted whenever the picture changes.
 */
#include "graffiti/shapes/stencil_views.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "graffiti/shapes/graffiti_fonts.h"

namespace wf {
namespace {

// A box grows both ways from its centre, so a depth of 0.1 reaches 0.05 out of the wall and one of
// 0.2 reaches 0.1.
constexpr float kThickColliderDepth = 0.1f;
/// The selected stencil's, which reaches further out of the wall and so is the one that a ray meets.
constexpr float kThinColliderDepth = 0.2f;

}  // namespace

WF_COMPONENT(ShapeStencilView);
WF_COMPONENT(ShapeStickerView);
WF_COMPONENT(TextStencilView);

void StencilView::Describe(Fields& f) {
    f("minScale", minScale);
    f("maxScale", maxScale);
    f("twistContainer", twistContainer);
    f("myCollider", myCollider);
}

void StencilView::SetPosition(Vec3 worldPosition) {
    Object().SetPosition(worldPosition);
    // Counts a frame's time per call, the first placing included, so two calls in one frame count
    // it twice.
    moveDuration += Time::DeltaTime();
}

void StencilView::Scale(float scale) {
    const Vec3 current = Object().LocalScale();
    // Width and height are clamped and the depth is kept. With the default limits, 1.8 plus 0.5
    // stops at 2, and 0.6 less 0.3 stops at 0.5.
    Object().SetLocalScale({glm::clamp(Vec2(current) + scale, minScale, maxScale), current.z});
}

void StencilView::Twist(float angle) {
    // Multiplied on the right, so the turn is about the container's own z axis and adds to the
    // twist it already has.
    twistContainer->SetLocalRotation(twistContainer->LocalRotation() * FromEuler({0, 0, angle}));
}

std::array<Vec3, 4> StencilView::GetOuterPositions() const {
    const auto corner = [this](float x, float y) {
        // The signs pick a corner and the half turns the full size into a reach from the centre: a
        // box 2 wide and 1 high has its top right at (1, 0.5). With z at 0 the corners do not
        // depend on the collider's depth.
        return myCollider->Object().TransformPoint(myCollider->Center() + myCollider->Size() * Vec3(x, y, 0) / 2.f);
    };
    return {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
}

void StencilView::SetColliderDepth(ColliderDepth colliderDepth) {
    const float depth = colliderDepth == ColliderDepth::Thick ? kThickColliderDepth : kThinColliderDepth;
    myCollider->SetSize({Vec2(myCollider->Size()), depth});
}

void StencilView::RefreshCollider(const Renderer& picture) {
    myCollider->Fit(picture.LocalBounds());
    // Has to follow `Fit`, because it keeps the width and height it finds and replaces the depth.
    SetColliderDepth(ColliderDepth::Thin);
}

void ShapeStencilView::Describe(Fields& f) {
    StencilView::Describe(f);
    f("spriteRenderer", spriteRenderer);
}

void ShapeStencilView::SetShape(std::shared_ptr<Sprite> sprite) {
    spriteRenderer->SetSprite(std::move(sprite));
    RefreshCollider(*spriteRenderer);
}

std::string ShapeStencilView::GetKey() const {
    return spriteRenderer->GetSprite()->Name();
}

void ShapeStickerView::Describe(Fields& f) {
    StencilView::Describe(f);
    f("ghostRenderer", ghostRenderer);
    f("previewRenderer", previewRenderer);
}

void ShapeStickerView::Initialize() {
    StencilView::Initialize();
    // The holder takes one sticker, so a newer one replaces the one before it.
    shapeStickerRef->Set(this);
}

void ShapeStickerView::SetShape(std::shared_ptr<Sprite> sprite) {
    // Copied here and moved in the next line; the other way round the ghost would get an empty
    // pointer.
    ghostRenderer->SetSprite(sprite);
    previewRenderer->SetSprite(std::move(sprite));
    // Both renderers show the same sprite, so the ghost's bounds serve for the preview as well.
    RefreshCollider(*ghostRenderer);
}

void ShapeStickerView::SetGhostVisible(bool visible) {
    ghostRenderer->SetEnabled(visible);
}

std::string ShapeStickerView::GetKey() const {
    return ghostRenderer->GetSprite()->Name();
}

void TextStencilView::Describe(Fields& f) {
    StencilView::Describe(f);
    f("textMesh", textMesh);
}

void TextStencilView::SetFont(const GraffitiFont& font) {
    textMesh->SetFont(font.Font.Shared());
}

void TextStencilView::SetText(std::string text) {
    textMesh->SetText(std::move(text));
    // A tag turns about the middle of its ink, which is seldom the middle of its line.
    textMesh->Object().SetLocalPosition(-textMesh->LocalBounds().Center());
    // Comes last, so that the collider is fitted to the new text and not to the old.
    RefreshCollider(*textMesh);
}

}  // namespace wf
