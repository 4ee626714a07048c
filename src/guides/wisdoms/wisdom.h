#pragma once

#include <string>

#include "framework/core/signal.h"
#include "world/areas/area_bound_view.h"

namespace wf {

/// The pigeon that leads the player into a calm exercise. Every pigeon of the loaded scenes is in `Refs<IWisdom>`.
/// Before the park has been visited a pigeon has no figure, and each operation then does nothing.
class IWisdom : public virtual IAreaBoundView {
public:
    /// The key of its own wisdom: the dialog that hands it over and the entry in the discovered wisdoms.
    virtual const std::string& WisdomKey() const = 0;
    /// Whether it offers an exercise now; cleared after one, set again when the player leaves its area.
    virtual bool ExerciseAvailable() const = 0;
    virtual void SetExerciseAvailable(bool available) = 0;

    /// Lights up, with a gong.
    virtual void Open() = 0;
    /// Goes dark again; nothing unless it is lit.
    virtual void Close() = 0;
    /// Coos, at most once in its time-out and only while it is seen.
    virtual void GrabAttention() = 0;
    /// Shows that its wisdom has been found.
    virtual void SetDiscovered() = 0;
    virtual void FlyUp() = 0;
    virtual void FlyDown() = 0;
    virtual void TurnToCamera() = 0;
    /// What the camera looks at during a visit; null without a figure.
    virtual Ptr<SceneObject> GetLookAtLocation() const = 0;
};

/// Once each time a pigeon comes into the camera's view.
class WisdomEnteredViewEvent : public Signal<Handle<IWisdom>> {};
/// A tap on a pigeon's figure, or a first meeting.
class WisdomTappedEvent : public Signal<Handle<IWisdom>> {};

// The pigeon's dialog state binds these, and the exercise state hears them from it.

/// The pigeon's own wisdom has been told.
class WisdomDialogDoneEvent : public Signal<> {};
/// The talk before an exercise has ended.
class BeforeExerciseDialogDoneEvent : public Signal<> {};
/// The talk after an exercise has ended.
class AfterExerciseDialogDoneEvent : public Signal<> {};

/// A visit to the pigeon is over; the root goes back to exploring.
class ExerciseDoneEvent : public Signal<> {};

}  // namespace wf
