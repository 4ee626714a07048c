#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "framework/core/view.h"

namespace wf {

class Frustum;
class IArea;
class Texture;

/// A wall that can carry paint. Every wall is in `Refs<IWall>`, and those of the current area also in the holder
/// labelled `OfCurrentArea`. A wall whose surface is missing ignores commands and answers false or null.
class IWall : public virtual IView {
public:
    virtual Ptr<IArea> ParentArea() const = 0;
    virtual bool IsShared() const = 0;
    /// It shows paint, but can be neither tapped nor painted.
    virtual bool NotEditable() const = 0;
    /// The paint has changed since it was last stored.
    virtual bool IsDirty() const = 0;
    /// It is one of the walls that take paint right now.
    virtual bool IsDynamic() const = 0;
    /// Names the wall in the save and in its paint files.
    virtual std::string Id() const = 0;
    virtual bool RevertAvailable() const = 0;
    /// Seconds of spraying since the wall was last asked to turn static or dynamic.
    virtual float PaintDuration() const = 0;
    /// The journal page that belongs here; empty for an ordinary wall.
    virtual const std::string& PageKey() const = 0;
    /// The id of the object that carries the paint.
    virtual const std::string& TargetWallId() const = 0;

    virtual void SetDirty(bool isDirty) = 0;
    /// May be refused, since few walls can be dynamic at once.
    virtual void SetDynamic(bool isDynamic) = 0;
    virtual void ShowPaintIndicator(bool show) = 0;
    /// Marks the wall of a collected page; a second show keeps the one marker.
    virtual void ShowPageIndicator(bool show) = 0;

    /// Writes only a wall that is dirty, static and in high resolution, once a store in the background has ended.
    virtual void SavePaint(const std::string& username) = 0;
    /// The same, but the files are encoded and written on a thread of their own. The wall stays dirty until they
    /// are written.
    virtual void SavePaintInBackground(const std::string& username) = 0;
    /// A store in the background has not been settled. Asking settles one that has ended.
    virtual bool IsSavingPaint() = 0;
    virtual void LoadPaint(const std::string& username) = 0;
    virtual void UnloadPaint() = 0;
    virtual void SetResolutionMode(const std::string& username, bool useHighResolution) = 0;

    /// While on, spray lands only inside the stencil and the rest of the wall dims.
    virtual void SetMaskEnabled(bool isEnabled) = 0;
    virtual void ApplyStroke() = 0;
    virtual void ProcessPaintTriggers() = 0;
    virtual void RevertStroke() = 0;
    virtual void CancelStroke() = 0;
    /// Both take what lies on the layer "Ghost" in front of the wall at this moment; a brush step only what lies within
    /// `spray`, in world space.
    virtual void PaintBrush(Color color, const Bounds& spray) = 0;
    virtual void PlaceSticker() = 0;

    virtual void SetPaintEmission(float emission) = 0;
    virtual void SetLockedState(bool isLocked) = 0;
    /// Replaces the paint and its files by pictures from elsewhere.
    virtual void OverwritePaint(const std::string& username, const std::shared_ptr<Texture>& highRes,
                                const std::shared_ptr<Texture>& lowRes) = 0;

    virtual bool IsWithinFrustrumPlanes(const Frustum& planes) const = 0;
    /// Whether someone who looks that way sees the wall's face.
    virtual bool IsPointingAt(Vec3 direction) const = 0;
    virtual std::shared_ptr<Texture> GetTexture() = 0;
    virtual std::shared_ptr<Texture> GetHighResTexture() = 0;
    virtual Vec3 ClosestPointOnBounds(Vec3 point) const = 0;
};

/// The last accepted tap on a wall.
struct TappedPointStatus {
    Vec2 ScreenPosition{};
    Vec3 WallPosition{};
    /// Looks into the wall.
    Quat WallNormalRotation;
    Handle<IWall> Wall;
};

/// Carries the screen position of the tap.
class WallTappedEvent : public Signal<Vec2, Handle<IWall>> {};
/// The tap was accepted, and `TappedPointStatus` describes it.
class PaintableObjectTappedEvent : public Signal<> {};

}  // namespace wf
