/*
 * Carries out a frame's drawing steps and reports on the context. Cameras with a target texture
 * draw into it; the others draw either straight to the screen or into one anti-aliased target that
 * is then copied there. ReleaseContext drops the pool and active pass kept in GpuDevice, after
 * which holders must make their device objects again.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <algorithm>
#include <string_view>

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/gpu_device.h"
#include "engine/render/render_pass.h"
#include "engine/render/render_world.h"

namespace wf::Graphics {
namespace {

RenderTexture& ScreenTarget() {
    std::unique_ptr<RenderTexture>& target = Global<GpuDevice>().ScreenTarget;
    // Made on first use and again whenever the screen's size changes, so the copy to the screen is
    // always one pixel to one.
    if (!target || target->Size() != Screen::Size()) {
        target = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(),
                                                 RenderTextureSettings{.IsAntiAliased = true});
    }
    return *target;
}

void CopyToScreen(const RenderTexture& source) {
    source.Resolve();
    // A scissor rectangle left on by earlier drawing would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, source.Width(), source.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace

bool IsSoftwareDevice() {
    constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe", "SwiftShader"};
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, from which a string_view must not be built; such a device
    // counts as hardware.
    const std::string_view name = renderer ? renderer : "";
    return std::ranges::any_of(kSoftwareRenderers, [&](std::string_view part) { return name.find(part) != name.npos; });
}

bool IsAvailable() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

void UpdateVisibility() {
    Global<RenderWorld>().UpdateVisibility();
}

void DrawTargetCameras() {
    for (const Camera* camera : Global<RenderWorld>().Cameras()) {
        if (camera->TargetTexture()) camera->Render(*camera->TargetTexture());
    }
}

void DrawScreenCameras(bool isCovered) {
    if (!IsAvailable()) return;
    RenderPass::BeginPicture();
    if (isCovered) return;
    std::vector<Handle<Camera>> cameras = Global<RenderWorld>().Cameras();
    // The list is a local copy, so dropping cameras from it leaves the world's own list alone.
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    if (cameras.empty()) {
        RenderPass(nullptr).Clear(Color::Black);
        return;
    }
    // A camera that clears the picture hides the work of those before it.
    const auto clears = [](const Camera* camera) { return camera->ClearMode() != CameraClear::Depth; };
    while (std::any_of(cameras.begin() + 1, cameras.end(), clears)) cameras.erase(cameras.begin());
    // The loop has left the last clearing camera in front: of depth, clearing, depth, the final
    // two remain. A depth-only camera in front thus means that no camera clears the picture, and
    // black must be laid down first.
    const bool needsClearing = cameras.front()->ClearMode() == CameraClear::Depth;
    // Behind a full-screen view there are no edges to smooth, and smoothing is most of the cost of an empty picture. On
    // a software device it more than doubles the cost of any frame.
    const bool showsNothing = cameras.size() == 1 && cameras.front()->CullingMask().IsEmpty();
    if (showsNothing || IsSoftwareDevice()) {
        if (needsClearing) RenderPass(nullptr).Clear(Color::Black);
        for (const Camera* camera : cameras) camera->RenderToScreen();
        return;
    }
    RenderTexture& target = ScreenTarget();
    if (needsClearing) target.Clear(Color::Black);
    for (const Camera* camera : cameras) camera->Render(target);
    CopyToScreen(target);
}

void Finish() {
    if (IsAvailable()) glFinish();
}

Picture ReadScreen() {
    if (!IsAvailable()) return Picture(Screen::Width(), Screen::Height(), kBlackPixel);
    // Binding framebuffer 0 takes away the active pass's target, so the pass is forgotten and the
    // next one sets up its own.
    Global<GpuDevice>().ActivePass = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Picture picture = ReadBoundFramebuffer(Screen::Width(), Screen::Height());
    picture.MakeOpaque();
    return picture;
}

void ReleaseContext() {
    GpuDevice& device = Global<GpuDevice>();
    // Deletes the objects still alive; every GpuObject made in this context reads as empty from
    // here on.
    device.Pool.reset();
    device.ActivePass = nullptr;
}

}  // namespace wf::Graphics
