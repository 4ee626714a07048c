#include "engine/render/graphics.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu_device.h"

namespace wf::Graphics {

bool IsAvailable() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

Picture ReadScreen() {
    if (!IsAvailable()) return Picture(Screen::Width(), Screen::Height(), kBlackPixel);
    Global<GpuDevice>().ActivePass = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Picture picture = ReadBoundFramebuffer(Screen::Width(), Screen::Height());
    picture.MakeOpaque();
    return picture;
}

void ReleaseContext() {
    GpuDevice& device = Global<GpuDevice>();
    device.Pool.reset();
    device.ActivePass = nullptr;
}

}  // namespace wf::Graphics
