/*
 * Renders a camera once into an off-screen target and returns the pixels as an opaque texture.
 */
#include "world/camera/camera_helper.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace wf::CameraHelper {

std::shared_ptr<Texture> TakePicture(Camera& camera, int width, int height) {
    // Passing the camera's own mask leaves that mask unchanged.
    return TakePicture(camera, width, height, camera.CullingMask());
}

std::shared_ptr<Texture> TakePicture(Camera& camera, int width, int height, LayerMask mask) {
    camera.SetCullingMask(mask);
    // Clear mode and background colour, like the mask, stay on the camera afterwards. Without a
    // main camera it keeps its own.
    if (const auto mainCamera = Camera::Main()) {
        camera.SetClearMode(mainCamera->ClearMode());
        camera.SetBackgroundColor(mainCamera->BackgroundColor());
    }
    RenderTexture target(width, height, {.IsAntiAliased = true});
    camera.Render(target);
    Picture picture = target.ReadBack();
    picture.MakeOpaque();
    return std::make_shared<Texture>(std::move(picture));
}

}  // namespace wf::CameraHelper
