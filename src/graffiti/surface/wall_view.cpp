/*
 * Connects a wall in the scene with the surface that carries its paint. Awake finds the mesh
 * object by its id and puts the surface on it, and Initialize then starts listening for taps and
 * enters the wall in the shared list. Most later calls are passed on to the surface, with the
 * user's name turned into a file identifier where files are involved, and do nothing when the
 * surface is missing. What the wall adds itself is the tap check, the spraying time, the collision
 * layers, the page marker and the lock of a shared wall.
 */
#include "graffiti/surface/wall_view.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "framework/helpers/object_id.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/paint_layers.h"
#include "graffiti/surface/paint_trigger_view.h"
#include "graffiti/surface/paintable_surface.h"

namespace wf {
namespace {

// For directions of length 1 this is the cosine of about 53 degrees, the widest angle at which a
// viewer still counts as facing the wall.
constexpr float kFacingThreshold = 0.6f;
constexpr float kLockMarkerSeconds = 0.3f;

// The mesh may sit on a child, even an inactive one, but the surface goes on the object itself.
// One that is already there is reused.
Ptr<PaintableSurface> FindOrAddSurface(SceneObject& object) {
    const Ptr<MeshRenderer> renderer = object.GetComponentInChildren<MeshRenderer>(Inactive::Include);
    if (!renderer || !renderer->SharedMesh()) {
        Log::Error("{} has no mesh to carry paint.", object.HierarchyPath());
        return nullptr;
    }
    return &object.GetOrAddComponent<PaintableSurface>();
}

}  // namespace

WF_COMPONENT(WallView);

void WallView::Describe(Fields& f) {
    f("parentAreaReference", parentAreaReference);
    f("targetWallObjectId", targetWallObjectId);
    f("isShared", isShared);
    f("lockedObjectId", lockedObjectId);
    f("notEditable", notEditable);
    f("transparantBase", transparantBase);
    f("prepaintedTextureLowRes", prepaintedTextureLowRes);
    f("prepaintedTextureHighRes", prepaintedTextureHighRes);
    f("pageKey", pageKey);
    f("strafePrecentage", strafePrecentage);
    f("pageIndicatorSize", pageIndicatorSize);
}

void WallView::Awake() {
    if (!lockedObjectId.empty()) lockMarkerObject = ObjectId::Find(lockedObjectId);
    wallMeshObject = ObjectId::Find(targetWallObjectId);
    // Without the mesh object, the collider and the surface stay unset, and the methods below fall
    // back on their checks for that.
    if (!wallMeshObject) return;
    myCollider = wallMeshObject->GetComponent<Collider>();
    paintableSurface = FindOrAddSurface(*wallMeshObject);
    if (!paintableSurface) return;

    if (transparantBase) paintableSurface->SetTransparant();
    // The prepainted pictures are used as a pair; if one resolution is missing, the other is
    // ignored.
    if (prepaintedTextureHighRes && prepaintedTextureLowRes) {
        paintableSurface->SetPrepaintedTexture(prepaintedTextureHighRes.Shared(), prepaintedTextureLowRes.Shared());
    }
}

void WallView::Initialize() {
    Listen(Gestures::Events().SimpleTap, this, &WallView::OnSimpleTap);
    Join(wallRefs, this);
    // A wall without a marker object takes no part in locking: the saved lock is not read here,
    // and SetLockedState returns at once.
    if (!lockMarkerObject) return;
    isSharedWallLocked = gamestateRef->Get()->SharedWallModel.GetWallLock(Id());
    // The starting state is set directly, without the tween that SetLockedState uses for later
    // changes.
    lockMarkerObject->SetLocalScale(Vec3(isSharedWallLocked ? 1 : 0));
    lockMarkerObject->SetActive(isSharedWallLocked);
}

void WallView::OnSimpleTap(Gesture gesture) {
    // Awake sets the surface only after it has found the mesh object, so this test also covers the
    // use of that object in the next step.
    if (!isPaintable || notEditable || !paintableSurface) return;
    if (!gesture.PickedObject || !gesture.PickedObject->IsWithin(*wallMeshObject)) return;
    wallTappedEvent->Dispatch(gesture.Position, this);
}

// The user ann and the wall 12 give ann_12. The name has to come first, because
// BindGuestTexturesToUser replaces the start of the file name when a guest becomes a user.
std::string WallView::FormatSaveIdentifier(const std::string& username) const {
    return username + "_" + Id();
}

void WallView::AddPaintTrigger(PaintTriggerView& trigger) {
    paintTriggerViews.emplace_back(&trigger);
}

Ptr<IArea> WallView::ParentArea() const {
    return parentAreaReference.Find(Object(), false);
}

bool WallView::IsDirty() const {
    return paintableSurface && paintableSurface->IsDirty();
}

bool WallView::IsDynamic() const {
    return paintableSurface && paintableSurface->IsDynamic();
}

std::string WallView::Id() const {
    return GetComponent<ObjectId>()->Id();
}

bool WallView::RevertAvailable() const {
    return paintableSurface && paintableSurface->RevertAvailable();
}

void WallView::SetDirty(bool isDirty) {
    if (paintableSurface) paintableSurface->SetDirty(isDirty);
}

void WallView::SetDynamic(bool isDynamic) {
    // Repeating the present state must not get past this line, since the spraying time would start
    // again from 0 whenever the walls in view are refreshed. A request for the other state does
    // reset it, even if the surface then refuses.
    if (!paintableSurface || notEditable || isDynamic == IsDynamic()) return;
    paintableSurface->SetDynamic(isDynamic);
    paintedDuration = 0;

    // The state is read back from the surface, not taken from the argument, because the request
    // may have been refused. The layer then matches what the wall really does.
    const Layer layer = Layer::Named(IsDynamic() ? PaintLayers::kPaintableWall : PaintLayers::kWall);
    for (Collider* collider : wallMeshObject->GetComponentsInChildren<Collider>()) collider->Object().SetLayer(layer);
    // The collider is switched on for painting and is left on when the wall turns static again.
    if (myCollider && IsDynamic()) myCollider->SetEnabled(true);
}

void WallView::ShowPageIndicator(bool show) {
    if (!show) {
        if (pageIndicatorObject) pageIndicatorObject->Destroy();
        // Clearing the reference lets the next show create a new marker, as a set one makes it
        // return early.
        pageIndicatorObject = nullptr;
        return;
    }
    if (pageIndicatorObject) return;
    pageIndicatorObject = Instantiate("Effects/WallPageIndicator", &Object());
    if (!pageIndicatorObject) return Log::Error("The page marker of the wall {} is missing.", Id());
    // Without this guide object the marker keeps the place and size it was created with.
    if (pageIndicatorSize) {
        pageIndicatorObject->SetPosition(pageIndicatorSize->Position());
        pageIndicatorObject->SetRotation(pageIndicatorSize->Rotation());
        pageIndicatorObject->SetLocalScale(pageIndicatorSize->LocalScale());
    }
}

// While another player holds a shared wall, it does not invite paint; the invitation comes back with the wall.
void WallView::ShowPaintIndicator(bool show) {
    // The wish is noted even while the wall is locked, so that SetLockedState can repeat the call
    // once the lock changes.
    paintIndicatorWanted = show;
    if (paintableSurface && !notEditable) paintableSurface->ShowPaintIndicator(show && !isSharedWallLocked);
}

void WallView::SavePaint(const std::string& username) {
    // IsDirty is false without a surface, so the pointer needs no test of its own here or in the
    // background store.
    if (IsDirty()) paintableSurface->Save(FormatSaveIdentifier(username));
}

void WallView::SavePaintInBackground(const std::string& username) {
    if (IsDirty()) paintableSurface->SaveInBackground(FormatSaveIdentifier(username));
}

bool WallView::IsSavingPaint() {
    return paintableSurface && paintableSurface->IsSaving();
}

void WallView::LoadPaint(const std::string& username) {
    if (paintableSurface) paintableSurface->Load(FormatSaveIdentifier(username));
}

void WallView::UnloadPaint() {
    if (paintableSurface) paintableSurface->Unload();
}

void WallView::SetResolutionMode(const std::string& username, bool useHighResolution) {
    if (paintableSurface) paintableSurface->SetResolutionMode(FormatSaveIdentifier(username), useHighResolution);
}

void WallView::SetMaskEnabled(bool isEnabled) {
    if (paintableSurface) paintableSurface->SetMaskEnabled(isEnabled);
}

void WallView::ApplyStroke() {
    if (paintableSurface) paintableSurface->ApplyStroke();
}

void WallView::ProcessPaintTriggers() {
    if (!paintableSurface) return;
    for (PaintTriggerView* trigger : paintTriggerViews) {
        // An entry can be null and is then passed over.
        if (trigger) trigger->Process(*paintableSurface);
    }
}

void WallView::RevertStroke() {
    if (paintableSurface) paintableSurface->RevertStroke();
}

void WallView::CancelStroke() {
    if (paintableSurface) paintableSurface->CancelStroke();
}

void WallView::PaintBrush(Color color, const Bounds& spray) {
    if (!paintableSurface || !isPaintable) return;
    paintableSurface->Paint(color, spray);
    // Each call adds the length of the current frame, so the sum is in seconds as long as the
    // brush is applied once per frame: 50 calls at 0.02 seconds make 1. Stickers add nothing.
    paintedDuration += Time::DeltaTime();
}

void WallView::PlaceSticker() {
    if (paintableSurface && isPaintable) paintableSurface->PlaceSticker();
}

void WallView::SetPaintEmission(float emission) {
    if (paintableSurface) paintableSurface->SetPaintEmission(emission);
}

void WallView::SetLockedState(bool isLocked) {
    if (!lockMarkerObject || isLocked == isSharedWallLocked) return;
    isSharedWallLocked = isLocked;
    // This has to follow the change of the flag, which ShowPaintIndicator reads. An invitation
    // that was wanted disappears with the lock and returns when it is lifted; if none was ever
    // asked for or declined, nothing is called.
    if (paintIndicatorWanted) ShowPaintIndicator(*paintIndicatorWanted);
    // Away, the marker is inactive rather than drawn at no size.
    lockMarkerTween.Kill();
    // Switched on before the tween starts, so that the marker can be seen growing.
    if (isLocked) lockMarkerObject->SetActive(true);
    lockMarkerTween =
        Tween::Scale(lockMarkerObject, Vec3(isLocked ? 1 : 0), kLockMarkerSeconds).SetEase(Ease::InOutBack);
    // Switched off when the tween has finished, so that the marker can be seen shrinking first.
    if (!isLocked) lockMarkerTween = lockMarkerTween.OnComplete({this, [this] { lockMarkerObject->SetActive(false); }});
}

void WallView::OverwritePaint(const std::string& username, const std::shared_ptr<Texture>& highRes,
                              const std::shared_ptr<Texture>& lowRes) {
    // The surface gets plain pointers, which are null for an empty picture; the caller's shared
    // pointers keep the pictures alive during the call.
    if (paintableSurface) paintableSurface->Overwrite(FormatSaveIdentifier(username), highRes.get(), lowRes.get());
}

bool WallView::IsWithinFrustrumPlanes(const Frustum& planes) const {
    return paintableSurface && paintableSurface->IsWithinFrustumPlanes(planes);
}

bool WallView::IsPointingAt(Vec3 direction) const {
    // The mesh object's forward axis points into the wall, so looking straight at the face gives
    // 1. At 45 degrees the value is about 0.71 and counts, at 60 degrees it is 0.5 and does not.
    // The direction is expected to have length 1.
    return wallMeshObject && glm::dot(direction, wallMeshObject->Forward()) > kFacingThreshold;
}

std::shared_ptr<Texture> WallView::GetTexture() {
    return paintableSurface ? paintableSurface->GetTexture() : nullptr;
}

std::shared_ptr<Texture> WallView::GetHighResTexture() {
    return paintableSurface ? paintableSurface->GetHighRessTexture() : nullptr;
}

Vec3 WallView::ClosestPointOnBounds(Vec3 point) const {
    // Without a collider the point itself comes back, so a distance measured to the result is 0.
    return myCollider ? myCollider->ClosestPointOnBounds(point) : point;
}

}  // namespace wf
