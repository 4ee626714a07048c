#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "framework/core/signal.h"
#include "framework/core/view.h"

namespace wf {

class IArea;

/// A guide character that stands in one area, rises out of the ground when shown and sinks when hidden. Every
/// guardian of the loaded scenes is in `Refs<IGuardian>`; that of the current area in the `Ref<IGuardian>` labelled
/// `OfCurrentArea`.
class IGuardian : public virtual IView {
public:
    /// Null when its area cannot be found.
    virtual Ptr<IArea> ParentArea() const = 0;
    virtual bool IsInArea(const IArea* area) const = 0;
    /// What it would say now, chosen afresh from its nodes; none when no node's conditions hold.
    virtual std::optional<std::string> DialogKey() = 0;
    /// The text of its `ObjectId`.
    virtual std::string Id() const = 0;
    /// Whether the camera sees its figure, shown or not.
    virtual bool IsInView() const = 0;

    virtual void Show() = 0;
    /// Sinks after a second, or at once when `instant`. A `Show` before then cancels the sinking.
    virtual void Hide(bool instant) = 0;

    virtual void PlayIdleAnimation() = 0;
    virtual void PlayDefaultTalkAnimation() = 0;
    /// The idle clip's talk form for that name; a clip that the figure lacks is skipped.
    virtual void PlayTalkAnimation(const std::string& animation) = 0;
    virtual void PlaySecondaryIdleAnimation() = 0;

    /// Where its greeting floats.
    virtual SceneObject& GetPromptLocation() const = 0;
    /// What the dialog camera looks at.
    virtual SceneObject& GetLookAtLocation() const = 0;
    /// Where the dialog camera stands, in world space.
    virtual Vec3 GetDialogCameraPosition() const = 0;
};

class GuardianTappedEvent : public Signal<Handle<IGuardian>> {};
class GuardianEnteredViewEvent : public Signal<Handle<IGuardian>> {};
class GuardianLeftViewEvent : public Signal<Handle<IGuardian>> {};

}  // namespace wf
