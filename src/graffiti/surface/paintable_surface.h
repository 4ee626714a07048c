#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "graffiti/surface/paint_trigger_surface.h"

namespace wf {

class Camera;
class Frustum;
class Material;
class MeshRenderer;
class PaintCanvas;
class Picture;
class Texture;

/// The paint of one wall, on the object whose mesh shows it. The mesh lies in the XY plane and is seen along +Z.
///
/// A surface is not loaded, or static in low resolution, or static in high resolution, or dynamic, and goes from each
/// only to its neighbours, except that it can always be unloaded. What its state does not allow is refused with a
/// warning. Its textures are mirrored in x, and clear where the files are black.
class PaintableSurface : public Component, public IPaintTriggerSurface {
public:
    static constexpr int MAX_DYNAMIC_PAINTABLE_SURFACE_COUNT = 2;
    static constexpr std::string_view HIGH_RESOLUTION_FILENAME_POSTFIX = "-HighRes";

    PaintableSurface();
    ~PaintableSurface() override;

    void Describe(Fields& f) override;

    bool IsDirty() const { return isDirty; }
    void SetDirty(bool value);
    bool IsLoaded() const { return isLoaded; }
    bool IsHighResolution() const { return isHighResolution; }
    bool IsDynamic() const { return canvas != nullptr; }

    /// What the wall shows while it has no files.
    void SetPrepaintedTexture(std::shared_ptr<Texture> highRes, std::shared_ptr<Texture> lowRes);
    void Load(const std::string& identifier);
    void Unload();
    /// False unless both files were written; the surface then stays dirty. A store in the background goes first.
    bool Save(const std::string& identifier);
    /// `Save` without waiting: the pictures are taken now, and encoded and written on a thread of their own. The
    /// surface stays dirty until both files are written, and a failure is logged once it is found. False if refused.
    bool SaveInBackground(const std::string& identifier);
    /// A store in the background has not been settled. Asking settles one that has ended.
    bool IsSaving();
    /// Does nothing if either picture is missing.
    void Overwrite(const std::string& identifier, const Texture* highRes, const Texture* lowRes);
    /// Fades over one second.
    void SetResolutionMode(const std::string& identifier, bool useHighResolution);
    void SetDynamic(bool isDynamic);

    // These do nothing unless the surface is dynamic.
    /// Only the paint within `reach` (in world space) can change, and a wall out of reach is not even filmed; it still
    /// begins the stroke, so that an undo takes back the same stroke on every wall. Without it, all of the wall is in
    /// reach.
    void Paint(Color color, const std::optional<Bounds>& reach = std::nullopt);
    void PlaceSticker();
    void ApplyStroke();
    void CancelStroke();
    void RevertStroke();
    bool RevertAvailable() const;

    void SetMaskEnabled(bool isEnabled);
    /// The invitation to paint shows only while the surface holds no paint at all, whoever painted it.
    void ShowPaintIndicator(bool show);
    /// From now on only the paint is drawn.
    void SetTransparant();
    void SetPaintEmission(float emission);

    /// Up to date with every stroke; null when that resolution is not held.
    std::shared_ptr<Texture> GetTexture();
    std::shared_ptr<Texture> GetHighRessTexture();
    Vec2 GetPixelPosition(Vec3 worldPosition) const override;
    Color GetColorAtPixel(Vec2 pixelPosition) override;
    bool IsWithinFrustumPlanes(const Frustum& planes) const;

private:
    void OnLoaded() override;
    void LateUpdate() override;
    void OnDestroy() override { Unload(); }

    void MapPaintOntoMesh();
    void CreatePreviewCamera(Vec2 paintableSize);
    void CreateMaterial();

    /// The texels under `reach`, or the whole paint without it; nothing when it misses the wall.
    std::optional<Rect> TexelsUnder(const std::optional<Bounds>& reach) const;
    Picture ReadHighResPaint(const std::string& identifier) const;
    bool CanSave() const;
    std::vector<PersistentTextureHelper::TextureToStore> FilesOf(const std::string& identifier) const;
    /// Takes the outcome of the store in the background, if there is one and it has ended or `wait`. Everything that
    /// writes or reads the files, or drops the paint, waits for it first, so that the files of a wall are written in
    /// the order of the stores and read only when whole and new.
    void SettleStore(bool wait);
    void ReleaseHighResTexture();
    void ReleaseCanvas();
    void FilmGhosts();
    void BakeStaticTextures();
    void UpdateMaterial();
    float ResolutionLerp() const;
    void SetResolutionLerp(float value);
    /// Each paint texture is sampled only while it shows, for the shader branches on switches.
    void UpdatePaintSwitches();

    float baseTextureEmission = 0;

    Handle<MeshRenderer> myRenderer;
    std::shared_ptr<Material> material;
    Handle<Camera> previewCamera;
    Bounds meshMeta{};
    Vec2i highTextureResolution{};
    Vec2i lowTextureResolution{};

    std::shared_ptr<Texture> prepaintedTextureHighRes;
    std::shared_ptr<Texture> prepaintedTextureLowRes;
    std::shared_ptr<Texture> staticHighResTexture;
    std::shared_ptr<Texture> staticLowResTexture;
    std::unique_ptr<PaintCanvas> canvas;
    Tween resolutionFade;

    std::future<PersistentTextureHelper::StoreOutcome> storeInBackground;
    /// Changes to the paint or to `IsDirty`, counted so that a store that ends cleans only the paint it holds.
    int changeCount = 0;
    int changeCountInStore = 0;
    int64_t lastFilmedFrame = -1;
    bool isDirty = false;
    bool isLoaded = false;
    bool isHighResolution = false;
    bool hasLowResFile = false;
    bool isPaintIndicatorWanted = false;
    bool isMaskEnabled = false;
};

}  // namespace wf
