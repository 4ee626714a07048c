#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wf {

class Camera;
class SceneObject;

/// What a touch at a screen position lands on.
namespace Picking {

/// The camera through which touches reach the world; the main camera until one is set.
void SetCamera(Handle<Camera> camera);
Handle<Camera> CurrentCamera();

/// The owner of the nearest collider on the layers that the camera sees.
Handle<SceneObject> WorldAt(Vec2 position);

/// The topmost part of the interface that takes touches.
Handle<SceneObject> InterfaceAt(Vec2 position);

}  // namespace Picking
}  // namespace wf
