#pragma once

#include "engine/core/enum.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace wf {

/// `Horizontal` fills from the left, `Vertical` from the bottom, `Radial` clockwise from the top.
WF_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

/// A tinted sprite, or a plain rectangle without one. A sprite that has a border is sliced, unless it is filled.
class Image : public Graphic {
public:
    void Describe(Fields& f) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite.Shared(); }
    void SetSprite(std::shared_ptr<Sprite> value);

    /// The part that is drawn, 0..1, when there is a fill method.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

protected:
    bool IsPlainRect() const override { return !sprite && fill == FillMethod::None; }
    void BuildMesh(UiMesh& mesh) override;

private:
    Rect DrawnRect() const;
    void BuildSliced(UiMesh& mesh, const Rect& rect) const;
    void BuildLinearFill(UiMesh& mesh, const Rect& rect) const;
    void BuildRadialFill(UiMesh& mesh, const Rect& rect) const;

    Asset<Sprite> sprite;
    /// Shows the whole sprite undistorted, centred in the rectangle.
    bool preserveAspect = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    /// Units for one pixel of the sprite's border.
    float borderScale = 1;
};

/// A tinted part of a texture, such as a camera's target.
class RawImage : public Graphic {
public:
    void Describe(Fields& f) override;

    const std::shared_ptr<Texture>& GetTexture() const { return texture.Shared(); }
    void SetTexture(std::shared_ptr<Texture> value);

    const Rect& UvRect() const { return uvRect; }

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    Asset<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace wf
