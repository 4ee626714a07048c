#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace wf {

/// Draws a sprite in its object's XY plane, reading the right way from -Z. Without a material it is blended and unlit.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& f) override;

    /// May be null.
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    std::shared_ptr<Material> SharedMaterial() const override;
    Bounds LocalBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    Rect LocalRect() const;

    Asset<Sprite> sprite;
    Color color = Color::White;
};

}  // namespace wf
