#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace wf {

class Material;
class RenderTexture;
class Texture;

/// The paint of a dynamic wall while it lives on the graphics device, with its undo history.
///
/// A texel is either painted or bare, never in between: the files have no alpha, so a half-covered texel could only be
/// kept as a darker colour, which would show as a halo. Soft edges are made of scattered whole texels instead.
class PaintCanvas {
public:
    static constexpr int MAX_UNDO_COUNT = 3;

    /// Starts as a copy of `paint`, at its size.
    explicit PaintCanvas(const Texture& paint);

    const std::shared_ptr<RenderTexture>& Paint() const { return potentialRenderTexture; }
    /// Where the wall's camera draws what is about to be added. Under a brush, red is the share of texels that get
    /// paint and green is the stencil's shape; under a sticker it is the sticker's picture.
    const std::shared_ptr<RenderTexture>& LivePicture() const { return liveRenderTexture; }

    /// Takes the undo snapshot of a new stroke, unless one is in progress.
    void BeginStroke();
    /// Adds the live picture within `texels` to the stroke in progress, or begins one.
    void Spray(Color color, bool useMask, const Rect& texels);
    /// Adds the live picture in its own colours, as one step.
    void Stamp();

    void ApplyStroke();
    void CancelStroke();
    bool RevertAvailable() const;
    void RevertStroke();

    /// The paint, if it has changed since the last call.
    std::optional<Picture> TakeChanges();

private:
    void Composite(const Material& material, const Rect& texels);
    void TakeSnapshot();
    void RestoreSnapshot();

    std::shared_ptr<RenderTexture> potentialRenderTexture;
    std::shared_ptr<RenderTexture> liveRenderTexture;
    std::shared_ptr<Material> liveCompositMaterial;
    std::shared_ptr<Material> stickerCompositMaterial;
    /// Oldest first. During a stroke the newest is the paint from before it.
    std::deque<std::shared_ptr<RenderTexture>> revertTextures;
    int sprayCount = 0;
    bool isStrokeFinished = true;
    bool isStaticTextureDirty = false;
};

}  // namespace wf
