/*
 * Holds the paint of a wall in the form its state needs and moves it between files, static
 * textures, the canvas and the material. Load brings in the small texture, SetResolutionMode the
 * large one, and SetDynamic copies the large one into a canvas, where strokes are added from what
 * the preview camera films. On the way back the canvas is baked into both static textures, which
 * are what the files are made from. UpdateMaterial passes the textures that are held to the
 * shader. Loading and all that follows need OnLoaded to have run, since it makes the material and
 * sets the resolutions.
 */
#include "graffiti/surface/paintable_surface.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "framework/helpers/math_helper.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "graffiti/surface/paint_canvas.h"
#include "graffiti/surface/paint_layers.h"
#include "graffiti/surface/texture_helper.h"

namespace wf {
namespace {

constexpr int LOW_RES_DIVIDE_COUNT = 4;
constexpr int MAX_PIXELS_PER_AXIS = 512;
constexpr float PIXELS_PER_UNIT = 128;
constexpr float MASK_DIMMED_VALUE = 0.7f;
constexpr float MIN_CAMERA_FAR_NEAR_CLIPPING_LENGTH = 0.5f;
constexpr float CAMERA_DEPTH_LENGTH_SAFETY = 0.5f;
constexpr float kResolutionFadeSeconds = 1;

struct DynamicSurfaces {
    int Count = 0;
};

// A length of 1.5 units asks for 192 pixels and gets 256; anything over 4 units stays at 512 and
// is painted more coarsely. The lower limit keeps the low resolution, a quarter of this, at one
// texel or more.
int ResolutionOf(float length) {
    const int pixels = MathHelper::CeilToPowerOfTwo(length * PIXELS_PER_UNIT);
    return std::clamp(pixels, LOW_RES_DIVIDE_COUNT, MAX_PIXELS_PER_AXIS);
}

/// Black turns clear, so that filtering blends the edge of the paint with nothing and not with black.
std::shared_ptr<Texture> MakePaintTexture(const Picture& picture, Vec2i resolution) {
    // Picking whole texels instead of averaging them keeps each one either painted or bare.
    Picture paint = TextureHelper::PointScale(picture, resolution.x, resolution.y);
    for (Pixel& pixel : paint.Pixels()) {
        const bool isPainted = pixel.A != 0 && (pixel.R | pixel.G | pixel.B) != 0;
        pixel = isPainted ? Pixel{pixel.R, pixel.G, pixel.B, kBlackPixel.A} : Pixel{};
    }
    return std::make_shared<Texture>(std::move(paint));
}

std::string HighResIdentifier(std::string identifier) {
    return identifier.append(PaintableSurface::HIGH_RESOLUTION_FILENAME_POSTFIX);
}

/// Logs why an operation is refused, if it is.
bool Refused(bool condition, std::string_view warning) {
    if (condition) Log::Warning("{}", warning);
    return condition;
}

}  // namespace

WF_COMPONENT(PaintableSurface);

PaintableSurface::PaintableSurface() = default;
PaintableSurface::~PaintableSurface() = default;

void PaintableSurface::Describe(Fields& f) {
    f("baseTextureEmission", baseTextureEmission);
}

// Not on waking: the wall view may wake first, and this object may be inactive.
void PaintableSurface::OnLoaded() {
    myRenderer = Object().GetComponentInChildren<MeshRenderer>(Inactive::Include);
    MapPaintOntoMesh();

    // The size is made positive because a mirrored wall has a negative scale. A wall of 4 by 2
    // units gets 512 by 256 texels, and 128 by 64 in low resolution.
    const Vec2 paintableSize = glm::abs(Vec2(meshMeta.Size() * Object().WorldScale()));
    highTextureResolution = {ResolutionOf(paintableSize.x), ResolutionOf(paintableSize.y)};
    lowTextureResolution = highTextureResolution / LOW_RES_DIVIDE_COUNT;
    CreatePreviewCamera(paintableSize);
    CreateMaterial();
}

void PaintableSurface::MapPaintOntoMesh() {
    // The mesh is shared, so its other users get these coordinates too; they depend on the mesh
    // alone and come out the same each time.
    const Ptr<Mesh> mesh = myRenderer->SharedMesh().get();
    meshMeta = mesh->LocalBounds();
    std::vector<Vec2> uvs;
    for (const MeshVertex& vertex : mesh->Vertices()) {
        // With x from -2 to 2, a vertex at 2 gets 0 and one at -1 gets 0.75. GetPixelPosition
        // mirrors x in the same way, and the two must stay in step.
        uvs.emplace_back(InverseLerp(meshMeta.max.x, meshMeta.min.x, vertex.Position.x),
                         InverseLerp(meshMeta.min.y, meshMeta.max.y, vertex.Position.y));
    }
    mesh->SetPaintUvs(std::move(uvs));
}

// The camera stands behind the wall and looks back through it, which is why the paint is mirrored.
void PaintableSurface::CreatePreviewCamera(Vec2 paintableSize) {
    const float thickness = meshMeta.Size().z * Object().LocalScale().x;
    // A thickness of 0.1 gives distance 1 and clip planes at 0.5 and 1.5, so the middle of the
    // wall lies halfway between them.
    const float distance = std::max(thickness, MIN_CAMERA_FAR_NEAR_CLIPPING_LENGTH) + CAMERA_DEPTH_LENGTH_SAFETY;

    SceneObject& object = SceneObject::Create("PreviewCamera", &Object());
    object.SetActive(false);
    object.SetPosition(Object().TransformPoint(meshMeta.Center()) + Object().Forward() * distance);
    object.SetLocalRotation(LookRotation(-kForward));

    previewCamera = &object.AddComponent<Camera>();
    previewCamera->SetOrthographic(true);
    // The orthographic size is half the height, so the view frames exactly the wall: 4 by 2 units
    // give size 1 and aspect 2.
    previewCamera->SetOrthographicSize(paintableSize.y / 2);
    previewCamera->SetAspect(paintableSize.x / paintableSize.y);
    previewCamera->SetClipPlanes(distance * 0.5f, distance * 1.5f);
    previewCamera->SetCullingMask(LayerMask::Named(PaintLayers::kGhost));
    previewCamera->SetClearMode(CameraClear::Color);
    previewCamera->SetBackgroundColor(Color::Clear);
}

void PaintableSurface::CreateMaterial() {
    const std::shared_ptr<Material> authored = myRenderer->SharedMaterial();
    material = Asset<Material>("Other/Materials/WallView")->Copy();
    material->SetTexture("_BaseTexture", authored->GetTexture());
    if (authored->HasProperty("_Emission")) material->SetColor("_Emission", authored->GetColor("_Emission"));
    material->SetFloat("_BaseEmission", baseTextureEmission);
    material->SetFloat("_DimmedValue", MASK_DIMMED_VALUE);
    material->SetFloat("_ResolutionX", static_cast<float>(highTextureResolution.x));
    material->SetFloat("_ResolutionY", static_cast<float>(highTextureResolution.y));
    myRenderer->SetMaterial(material);
}

void PaintableSurface::SetPrepaintedTexture(std::shared_ptr<Texture> highRes, std::shared_ptr<Texture> lowRes) {
    prepaintedTextureHighRes = std::move(highRes);
    prepaintedTextureLowRes = std::move(lowRes);
}

void PaintableSurface::SetDirty(bool value) {
    isDirty = value;
    ++changeCount;
}

void PaintableSurface::Load(const std::string& identifier) {
    SettleStore(true);
    if (Refused(IsDynamic(), "Can't load paintable surface when in dynamic mode.")) return;
    if (Refused(isLoaded, "Can't load paintable surface as it is already loaded.")) return;

    const std::optional<Picture> stored = PersistentTextureHelper::LoadTexture2D(identifier);
    // ReadHighResPaint needs to know whether the small texture came from a file or from the
    // prepainted picture.
    hasLowResFile = stored.has_value();
    // A stored file wins over the prepainted picture. With neither, the surface still counts as
    // loaded, and the small texture stays null until paint is baked.
    if (stored) {
        staticLowResTexture = MakePaintTexture(*stored, lowTextureResolution);
    } else if (prepaintedTextureLowRes) {
        staticLowResTexture = MakePaintTexture(prepaintedTextureLowRes->GetPicture(), lowTextureResolution);
    }
    isLoaded = true;
    UpdateMaterial();
}

void PaintableSurface::Unload() {
    SettleStore(true);
    if (!isLoaded) return;
    // Stopped first, or the fade would go on changing the lerp after it is set to 0 below. Paint
    // that has not been stored is dropped along with the canvas and the textures.
    resolutionFade.Kill();
    ReleaseCanvas();
    staticHighResTexture = nullptr;
    staticLowResTexture = nullptr;
    isLoaded = false;
    isHighResolution = false;
    isDirty = false;
    SetResolutionLerp(0);
    UpdateMaterial();
}

// The files are made from the static high-resolution texture, so it must be held, and it lags
// behind while strokes go to a canvas.
bool PaintableSurface::CanSave() const {
    if (Refused(!isLoaded, "Can't save paintable surface as it has not been loaded.")) return false;
    if (Refused(IsDynamic(), "Can't save paintable surface when in dynamic mode.")) return false;
    return !Refused(!isHighResolution, "Can't save paintable surface when in low resolution mode.");
}

bool PaintableSurface::Save(const std::string& identifier) {
    SettleStore(true);
    if (!CanSave() || !PersistentTextureHelper::StoreTextures(FilesOf(identifier))) return false;
    isDirty = false;
    return true;
}

bool PaintableSurface::SaveInBackground(const std::string& identifier) {
    SettleStore(true);
    if (!CanSave()) return false;
    changeCountInStore = changeCount;
    storeInBackground = PersistentTextureHelper::StoreTexturesInBackground(FilesOf(identifier));
    return true;
}

bool PaintableSurface::IsSaving() {
    SettleStore(false);
    return storeInBackground.valid();
}

// The high resolution goes first: it is the one that painting goes on from.
std::vector<PersistentTextureHelper::TextureToStore> PaintableSurface::FilesOf(const std::string& identifier) const {
    const Picture& highRes = staticHighResTexture->GetPicture();
    // A wall with neither file nor prepainted picture has no small texture before its first bake,
    // so one is scaled from the large.
    Picture lowRes = staticLowResTexture
                         ? staticLowResTexture->GetPicture()
                         : TextureHelper::PointScale(highRes, lowTextureResolution.x, lowTextureResolution.y);
    return {{highRes, HighResIdentifier(identifier)}, {std::move(lowRes), identifier}};
}

// The future is valid from the start of a store until get() takes its outcome, so validity alone
// says whether a store is still to be settled. Without `wait`, the zero timeout only asks whether
// it has ended.
void PaintableSurface::SettleStore(bool wait) {
    if (!storeInBackground.valid()) return;
    if (!wait && storeInBackground.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Report comes first so that it sees the outcome even when the paint has moved on. If the
    // store began at count 5 and a stroke made it 6, the surface stays dirty, for the files lack
    // that stroke.
    if (PersistentTextureHelper::Report(storeInBackground.get()) && changeCount == changeCountInStore) isDirty = false;
}

void PaintableSurface::Overwrite(const std::string& identifier, const Texture* highRes, const Texture* lowRes) {
    const auto isMissing = [](const Texture* texture) { return !texture || texture->GetPicture().IsEmpty(); };
    if (isMissing(highRes) || isMissing(lowRes)) {
        Log::Error("Can't overwrite the paint of {} with a missing picture.", identifier);
        return;
    }
    // Made before Unload, which could free the pictures being read if the caller passed this
    // surface's own textures.
    auto high = MakePaintTexture(highRes->GetPicture(), highTextureResolution);
    auto low = MakePaintTexture(lowRes->GetPicture(), lowTextureResolution);
    Unload();
    staticHighResTexture = std::move(high);
    staticLowResTexture = std::move(low);
    isLoaded = true;
    isDirty = !PersistentTextureHelper::StoreTextures(FilesOf(identifier));
    SetResolutionMode(identifier, true);
}

void PaintableSurface::SetResolutionMode(const std::string& identifier, bool useHighResolution) {
    if (Refused(!isLoaded, "Can't set resolution mode of paintable surface as it has not been loaded.")) return;
    if (Refused(IsDynamic(), "Can't set resolution mode of paintable surface when in dynamic mode.")) return;
    if (isHighResolution == useHighResolution) return;

    resolutionFade.Complete();
    isHighResolution = useHighResolution;
    // The large texture can still be held here, because ReleaseHighResTexture keeps unsaved paint;
    // reading the files again would lose it.
    if (isHighResolution && !staticHighResTexture) {
        SettleStore(true);
        staticHighResTexture = MakePaintTexture(ReadHighResPaint(identifier), highTextureResolution);
    }
    resolutionFade = Tween::Property(this, &PaintableSurface::ResolutionLerp, &PaintableSurface::SetResolutionLerp,
                                     isHighResolution ? 1.f : 0.f, kResolutionFadeSeconds);
    // The large texture still shows during the fade to low resolution, so it goes only at the end.
    if (!isHighResolution) resolutionFade.OnComplete({this, &PaintableSurface::ReleaseHighResTexture});
    UpdateMaterial();
}

Picture PaintableSurface::ReadHighResPaint(const std::string& identifier) const {
    if (auto stored = PersistentTextureHelper::LoadTexture2D(HighResIdentifier(identifier))) return *std::move(stored);
    // If only the small file has survived, painting goes on from that rather than wiping it.
    if (hasLowResFile) return staticLowResTexture->GetPicture();
    return prepaintedTextureHighRes ? prepaintedTextureHighRes->GetPicture() : Picture();
}

void PaintableSurface::ReleaseHighResTexture() {
    // Paint that could not be stored exists nowhere else.
    if (isDirty) return;
    staticHighResTexture = nullptr;
    UpdateMaterial();
}

void PaintableSurface::SetDynamic(bool isDynamic) {
    if (Refused(!isLoaded, "Can't set dynamic of paintable surface as it has not been loaded.")) return;
    if (Refused(!isHighResolution,
                "Can't set dynamic of paintable surface as it is not set to high resolution mode.")) {
        return;
    }
    if (isDynamic == IsDynamic()) return;

    int& dynamicPaintableSurfaceCount = Global<DynamicSurfaces>().Count;
    if (!isDynamic) {
        // Baked before the canvas goes, for until then the canvas holds the only copy of the
        // latest strokes.
        BakeStaticTextures();
        ReleaseCanvas();
    } else if (dynamicPaintableSurfaceCount < MAX_DYNAMIC_PAINTABLE_SURFACE_COUNT) {
        canvas = std::make_unique<PaintCanvas>(*staticHighResTexture);
        ++dynamicPaintableSurfaceCount;
    } else {
        // The surface then stays static, so a caller that needs a canvas has to ask IsDynamic
        // afterwards.
        Log::Warning(
            "Can't make paintable surface dynamic as the max amount of '{}' dynamic surfaces has been reached.",
            MAX_DYNAMIC_PAINTABLE_SURFACE_COUNT);
    }
    UpdateMaterial();
}

void PaintableSurface::ReleaseCanvas() {
    // The exchange empties the pointer and tells whether it held a canvas, so the shared count
    // drops once per canvas, and Unload may call this on a static surface.
    if (std::exchange(canvas, nullptr)) --Global<DynamicSurfaces>().Count;
}

void PaintableSurface::Paint(Color color, const std::optional<Bounds>& reach) {
    if (!canvas) return;
    SetDirty(true);
    const std::optional<Rect> texels = TexelsUnder(reach);
    if (!texels) {
        canvas->BeginStroke();
        return;
    }
    FilmGhosts();
    canvas->Spray(color, isMaskEnabled, *texels);
}

// A spray dot's texels lie wholly inside its bounds, and a texel is touched by those round it only through filtering,
// which the margin covers.
std::optional<Rect> PaintableSurface::TexelsUnder(const std::optional<Bounds>& reach) const {
    const Rect paint = Rect::FromCorners(Vec2(0), Vec2(highTextureResolution));
    if (!reach) return paint;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    // The bits of `corner` choose min or max for x, y and z. All eight corners are needed because
    // a wall can be turned against the world axes, which lets any of them be the outermost. Depth
    // plays no part, so a reach far in front of the wall still counts.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1 ? reach->max : reach->min).x, (corner & 2 ? reach->max : reach->min).y,
                         (corner & 4 ? reach->max : reach->min).z);
        const Vec2 texel = GetPixelPosition(point);
        min = glm::min(min, texel);
        max = glm::max(max, texel);
    }
    constexpr float kMargin = 2;
    // Texels from (10.4, 20.7) to (30.2, 40.1) become (8, 18) to (33, 43), cut off at the edge of
    // the paint.
    const Rect texels = Rect::FromCorners(glm::floor(min) - kMargin, glm::ceil(max) + kMargin).Intersection(paint);
    if (texels.width <= 0 || texels.height <= 0) return std::nullopt;
    return texels;
}

void PaintableSurface::PlaceSticker() {
    if (!canvas) return;
    FilmGhosts();
    canvas->Stamp();
    SetDirty(true);
}

void PaintableSurface::ApplyStroke() {
    if (canvas) canvas->ApplyStroke();
}

void PaintableSurface::CancelStroke() {
    if (canvas) canvas->CancelStroke();
}

void PaintableSurface::RevertStroke() {
    if (Refused(!isLoaded, "Can't revert stroke as the paintable surface has not been loaded.")) return;
    if (!RevertAvailable()) return;
    canvas->RevertStroke();
    SetDirty(true);
}

bool PaintableSurface::RevertAvailable() const {
    return canvas && canvas->RevertAvailable();
}

void PaintableSurface::LateUpdate() {
    // A store that failed is reported even when no one asks after it.
    SettleStore(false);
    // The wall shows the stencil's shape from the live picture, which must therefore follow it between strokes too.
    if (canvas && isMaskEnabled && lastFilmedFrame != Time::FrameCount()) FilmGhosts();
}

// Filming on demand puts paint on the wall in the frame in which the finger moved.
void PaintableSurface::FilmGhosts() {
    previewCamera->Render(*canvas->LivePicture());
    lastFilmedFrame = Time::FrameCount();
}

void PaintableSurface::BakeStaticTextures() {
    // TakeChanges gives nothing when the canvas has not changed, so the getters can call this
    // again without making new textures.
    std::optional<Picture> paint = canvas ? canvas->TakeChanges() : std::nullopt;
    if (!paint) return;
    // The small texture is made first because the next line moves the picture away. The large one
    // needs no scaling, for the canvas was started at the high resolution's size.
    staticLowResTexture = MakePaintTexture(*paint, lowTextureResolution);
    staticHighResTexture = std::make_shared<Texture>(*std::move(paint));
}

void PaintableSurface::UpdateMaterial() {
    material->SetTexture("_LowResPaint", staticLowResTexture);
    material->SetTexture("_Paint", canvas ? canvas->Paint() : staticHighResTexture);
    material->SetTexture("_LivePaint", canvas ? canvas->LivePicture() : nullptr);
    UpdatePaintSwitches();
}

float PaintableSurface::ResolutionLerp() const {
    return material->GetFloat("_ResolutionLerp");
}

void PaintableSurface::SetResolutionLerp(float value) {
    material->SetFloat("_ResolutionLerp", value);
    UpdatePaintSwitches();
}

void PaintableSurface::UpdatePaintSwitches() {
    const auto holds = [&](std::string_view texture) {
        const std::shared_ptr<Texture> paint = material->GetTexture(texture);
        return paint && !paint->IsBlank() && !paint->IsClear();
    };
    // Halfway through a fade both textures can show; at 1 the small one is switched off, and at 0
    // the large one.
    const float lerp = ResolutionLerp();
    material->SetInt("_ShowHighResPaint", lerp > 0 && holds("_Paint"));
    material->SetInt("_ShowLowResPaint", lerp < 1 && holds("_LowResPaint"));
    // Paint that came from elsewhere, such as another player's on a shared wall, counts as much as one's own.
    material->SetInt("_ShowPaintIndicator", isPaintIndicatorWanted && !holds("_Paint") && !holds("_LowResPaint"));
}

void PaintableSurface::SetMaskEnabled(bool isEnabled) {
    isMaskEnabled = isEnabled;
    material->SetInt("_ShowMask", isEnabled);
}

void PaintableSurface::ShowPaintIndicator(bool show) {
    isPaintIndicatorWanted = show;
    UpdatePaintSwitches();
}

void PaintableSurface::SetTransparant() {
    RenderState state = material->State();
    state.Kind = Surface::Blended;
    material->SetState(state);
    material->SetInt("_TransparentBase", 1);
}

void PaintableSurface::SetPaintEmission(float emission) {
    material->SetFloat("_PaintEmission", emission);
}

std::shared_ptr<Texture> PaintableSurface::GetTexture() {
    BakeStaticTextures();
    return staticLowResTexture;
}

std::shared_ptr<Texture> PaintableSurface::GetHighRessTexture() {
    BakeStaticTextures();
    return staticHighResTexture;
}

Vec2 PaintableSurface::GetPixelPosition(Vec3 worldPosition) const {
    const Vec3 local = Object().InverseTransformPoint(worldPosition);
    // With a mesh from (-2, -1) to (2, 1) and 512 by 256 texels, the local point (1, 0) lands on
    // texel (128, 128). Points off the wall give positions outside the texture, which TexelsUnder
    // relies on to detect a miss.
    const Vec2 fromCorner(meshMeta.max.x - local.x, local.y - meshMeta.min.y);
    return fromCorner / Vec2(meshMeta.Size()) * Vec2(highTextureResolution);
}

Color PaintableSurface::GetColorAtPixel(Vec2 pixelPosition) {
    // When a trigger reads many points in a row, the first reading bakes the canvas and the others
    // find no changes.
    const std::shared_ptr<Texture> paint = GetHighRessTexture();
    if (!paint) return Color::Clear;
    const Vec2i texel(pixelPosition);
    // Points off the wall read the nearest edge texel. A bare texel is all zero, so raising its
    // alpha gives opaque black, which stands for no paint.
    return paint->GetPicture().AtClamped(texel.x, texel.y).ToColor().WithAlpha(1);
}

bool PaintableSurface::IsWithinFrustumPlanes(const Frustum& planes) const {
    return planes.Intersects(myRenderer->WorldBounds());
}

}  // namespace wf
