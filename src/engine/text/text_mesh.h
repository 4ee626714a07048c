#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/text_picture.h"

namespace wf {

/// Words in the world, centred on the object's origin and read by a camera that looks along +Z. They are drawn once
/// into a texture of their own, which takes the place of the material's main texture.
class TextMesh : public Renderer {
public:
    void Describe(Fields& f) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Null is the default font.
    void SetFont(std::shared_ptr<Font> value);

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    /// White letters that cover `LocalBounds`; null when the text leaves no ink.
    const std::shared_ptr<Texture>& GetTexture() const { return GetLettering().Letters; }

    /// Close round the letters, and flat.
    Bounds LocalBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    struct Lettering {
        std::shared_ptr<Texture> Letters;
        Rect Area;
    };

    const Lettering& GetLettering() const;

    std::string text;
    Asset<Font> font;
    /// Of one em, in world units like the two below.
    float size = 1;
    /// When given, the text wraps and shrinks to stay inside.
    std::optional<Vec2> box;
    float outline = 0;
    /// Multiplied by `color`, as the letters are.
    Color outlineColor = Color::Black;
    Color color = Color::White;
    bool richText = false;
    /// Pixels to the em.
    float resolution = 128;

    mutable std::optional<Lettering> lettering;
};

}  // namespace wf
