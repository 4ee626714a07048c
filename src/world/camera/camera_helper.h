#pragma once

#include <memory>

#include "engine/scene/layer.h"

namespace wf {

class Camera;
class Texture;

namespace CameraHelper {

/// An opaque picture of what the camera sees now, enabled or not, against the main camera's background.
std::shared_ptr<Texture> TakePicture(Camera& camera, int width, int height);
/// The camera keeps the mask afterwards.
std::shared_ptr<Texture> TakePicture(Camera& camera, int width, int height, LayerMask mask);

}  // namespace CameraHelper
}  // namespace wf
