#pragma once

#include "framework/core/signal.h"

namespace wf {

// The exercise state binds these for each visit.

/// The exercise proper begins: the last page of the copy before it was read.
class ExerciseStartedEvent : public Signal<> {};
/// The exercise UI has animated out after the exercise, and is gone.
class FinishedSpecificExerciseEvent : public Signal<> {};
class ExerciseSceneLoadedEvent : public Signal<> {};
class ExerciseSceneUnloadedEvent : public Signal<> {};
/// The type of this visit has no UI to show, so the visit cannot go on: it follows the line in the log.
class ExerciseUIMissingEvent : public Signal<> {};

}  // namespace wf
