#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace wf {

/// The margins of a nine-slice picture that do not stretch, in its pixels.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

struct SpriteSettings {
    /// The point that lies on the object's origin, as fractions from the bottom left.
    Vec2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;
    SpriteBorder Border;
};

/// A whole texture, with what is needed to place it in the world or stretch it in the interface.
class Sprite {
public:
    /// `texture` must not be null.
    explicit Sprite(std::shared_ptr<Texture> texture, SpriteSettings settings = {});

    /// For `Resources`: the settings come from a file beside the picture that ends in ".sprite", where there is
    /// one: `<Sprite border="left bottom right top" pivot="0.5 0" pixelsPerUnit="100"/>`.
    static std::shared_ptr<Sprite> Load(const ResourceFile& file);
    static constexpr std::string_view kExtensions[] = {".png", ".jpg"};

    const std::string& Name() const { return texture->Name(); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    Vec2 Pivot() const { return settings.Pivot; }
    float PixelsPerUnit() const { return settings.PixelsPerUnit; }
    const SpriteBorder& Border() const { return settings.Border; }

    Vec2 PixelSize() const { return texture->Size(); }
    Vec2 WorldSize() const { return PixelSize() / settings.PixelsPerUnit; }

private:
    std::shared_ptr<Texture> texture;
    SpriteSettings settings;
};

}  // namespace wf
