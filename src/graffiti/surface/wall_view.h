#pragma once

#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/resources.h"
#include "graffiti/surface/wall.h"
#include "world/areas/area_view_reference.h"

namespace wf {

class Collider;
class PaintableSurface;
class PaintTriggerView;
struct GameStateModel;
struct Gesture;

/// A wall of a logic scene. Its object's `ObjectId` is the wall's id; the paint lies on another object, named by id.
class WallView : public View, public IWall {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    const std::string& ParentAreaId() const { return parentAreaReference.ObjectID; }
    /// Where on its area's path the wall is seen from.
    float StraferPosition() const { return strafePrecentage; }
    /// A wall that is not paintable ignores taps, the brush and stickers, but still shows and stores its paint.
    void SetPaintable(bool value) { isPaintable = value; }
    void AddPaintTrigger(PaintTriggerView& trigger);

    Ptr<IArea> ParentArea() const override;
    bool IsShared() const override { return isShared; }
    bool NotEditable() const override { return notEditable; }
    bool IsDirty() const override;
    bool IsDynamic() const override;
    std::string Id() const override;
    bool RevertAvailable() const override;
    float PaintDuration() const override { return paintedDuration; }
    const std::string& PageKey() const override { return pageKey; }
    const std::string& TargetWallId() const override { return targetWallObjectId; }

    void SetDirty(bool isDirty) override;
    void SetDynamic(bool isDynamic) override;
    void ShowPaintIndicator(bool show) override;
    void ShowPageIndicator(bool show) override;
    void SavePaint(const std::string& username) override;
    void SavePaintInBackground(const std::string& username) override;
    bool IsSavingPaint() override;
    void LoadPaint(const std::string& username) override;
    void UnloadPaint() override;
    void SetResolutionMode(const std::string& username, bool useHighResolution) override;
    void SetMaskEnabled(bool isEnabled) override;
    void ApplyStroke() override;
    void ProcessPaintTriggers() override;
    void RevertStroke() override;
    void CancelStroke() override;
    void PaintBrush(Color color, const Bounds& spray) override;
    void PlaceSticker() override;
    void SetPaintEmission(float emission) override;
    void SetLockedState(bool isLocked) override;
    void OverwritePaint(const std::string& username, const std::shared_ptr<Texture>& highRes,
                        const std::shared_ptr<Texture>& lowRes) override;

    bool IsWithinFrustrumPlanes(const Frustum& planes) const override;
    bool IsPointingAt(Vec3 direction) const override;
    std::shared_ptr<Texture> GetTexture() override;
    std::shared_ptr<Texture> GetHighResTexture() override;
    Vec3 ClosestPointOnBounds(Vec3 point) const override;

private:
    void Awake() override;
    void OnSimpleTap(Gesture gesture);
    std::string FormatSaveIdentifier(const std::string& username) const;

    Inject<WallTappedEvent> wallTappedEvent{this, "wallTappedEvent"};
    Inject<Refs<IWall>> wallRefs{this, "wallRefs"};
    Inject<Ref<GameStateModel>> gamestateRef{this, "gamestateRef"};

    AreaViewReference parentAreaReference;
    std::string targetWallObjectId;
    bool isShared = false;
    std::string lockedObjectId;
    bool notEditable = false;
    bool transparantBase = false;
    Asset<Texture> prepaintedTextureLowRes;
    Asset<Texture> prepaintedTextureHighRes;
    std::string pageKey;
    float strafePrecentage = 0;
    /// Where the page marker stands, and how large it is; the wall's own origin without one.
    Handle<SceneObject> pageIndicatorSize;

    std::vector<Handle<PaintTriggerView>> paintTriggerViews;
    Handle<SceneObject> wallMeshObject;
    Handle<PaintableSurface> paintableSurface;
    Handle<Collider> myCollider;
    Handle<SceneObject> lockMarkerObject;
    Tween lockMarkerTween;
    Handle<SceneObject> pageIndicatorObject;
    float paintedDuration = 0;
    bool isPaintable = true;
    bool isSharedWallLocked = false;
    /// What the walls' commands last asked of the invitation to paint, which the lock may hold back.
    std::optional<bool> paintIndicatorWanted;
};

}  // namespace wf
