#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/gpu_object.h"
#include "engine/render/picture.h"

namespace wf {

struct ResourceFile;

WF_ENUM(TextureFilter, Point, Linear, Mipmapped);
WF_ENUM(TextureWrap, Clamp, Repeat);

/// A picture that can be drawn. It reaches the graphics device only when it is first drawn, so making and changing
/// one needs no context. Always held by `std::shared_ptr`.
class Texture {
public:
    explicit Texture(Picture picture, TextureFilter filter = TextureFilter::Linear);
    /// The picture decoded from `file`, the bytes of a PNG or JPEG file. Once the device holds the pixels, they are let
    /// go, and decoded again from the file if they are asked for.
    Texture(Picture picture, std::string file, TextureFilter filter = TextureFilter::Linear);
    virtual ~Texture();

    /// How many textures exist, render textures included, whether or not they have reached the device.
    static int LiveCount();

    /// For `Resources`: a mipmapped texture whose clear pixels have been given their neighbours' colours. Only the
    /// file's header is read here. The pixels are decoded when first needed, and let go once the device holds them,
    /// since the file gives them again: most of the pictures that the game loads are seldom or never drawn.
    static std::shared_ptr<Texture> Load(const ResourceFile& file);
    static constexpr std::string_view kExtensions[] = {".png", ".jpg"};

    /// The file's name without folder and extension; empty for a texture made in code.
    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    bool IsMipmapped() const { return filter == TextureFilter::Mipmapped; }

    /// The pixels as they were given. A render texture keeps none: see `RenderTexture::ReadBack`. A texture of a file
    /// holds them from then on, so that the reference stays good.
    const Picture& GetPicture() const;

    /// Replaces a part, as `Picture::Paste` does. Only the changed rows are uploaded again.
    void Paste(const Picture& source, int x, int y);

    bool HasTransparency() const;
    /// Whether the picture is known and every pixel of it is clear black, so that sampling it adds nothing.
    bool IsClear() const;

    /// Where the picture shows: for each of a few upright strips of equal width, from left to right, the lowest and
    /// highest height (0 to 1, from the bottom) between which no pixel is clear, widened by what filtering smears.
    /// A strip with nothing to show has its bottom above its top. Empty when the picture is not known.
    std::span<const Vec2> ShownHeights() const;

    /// For the renderer: brings the device's copy up to date and attaches it to a texture unit. `atFullSize` leaves
    /// the smaller sizes of a mipmapped texture aside, for where none of its texels would be smaller than a pixel.
    void Bind(int unit, TextureWrap wrap, bool atFullSize = false) const;

    /// Whether there is nothing to sample yet, as in a render texture that was never drawn into.
    virtual bool IsBlank() const { return picture.IsEmpty() && file.empty(); }

protected:
    Texture(int width, int height, TextureFilter filter);

    /// The device's copy, made or updated through the active texture unit and left bound to it.
    unsigned Upload() const;

private:
    /// Of a file whose pixels are decoded when first needed, with their clear pixels given their neighbours' colours.
    Texture(std::string file, Vec2i size);

    /// The pixels, decoded from the file if they are not held; empty if there are none.
    const Picture& Pixels() const;
    void Allocate() const;
    void UploadSmallerSizes() const;

    std::string name;
    int width;
    int height;
    TextureFilter filter;
    /// The bytes of the picture file that this texture was loaded from, while they are what it shows.
    mutable std::string file;
    mutable Picture picture;
    mutable bool holdsPixels = true;
    bool bleedsEdges = false;
    mutable std::optional<bool> hasTransparency;
    mutable std::optional<bool> isClear;
    mutable std::optional<std::vector<Vec2>> shownHeights;
    mutable GpuObject storage;
    mutable int firstStaleRow = 0;
    mutable int endStaleRow = 0;
};

}  // namespace wf
