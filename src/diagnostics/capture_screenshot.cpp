/*
 * Saves pictures of the running game as PNG files in the data folder. Update reads the keys and
 * the automatic timer, and both lead to Capture, which starts one of two routines: one reads the
 * finished screen, the other renders a temporary camera once for each entry of captureSizes. Both
 * hand their picture to Store. pauseTime records whether the game is frozen from here, and decides
 * whether a step may start and how it ends.
 */
#include "diagnostics/capture_screenshot.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "gamedata/build/build_parameters.h"

namespace wf {
namespace {

template <class Moment>
void Store(const Picture& picture, Moment moment) {
    // Size and moment make up the name: a 1920x1080 screen read at frame 512 becomes
    // 1920x1080_512.png. Screens pass the frame count, camera pictures the real time.
    const Path path = Files::DataFolder() / fmt::format("{0}x{1}_{2}.png", picture.Width(), picture.Height(), moment);
    if (const auto error = Files::WriteAtomically(path, picture.EncodePng())) {
        return Log::Error("Can't write '{}': {}", path.string(), error.message());
    }
    Log::Info("Capture complete@ {}", path.string());
}

}  // namespace

WF_COMPONENT(CaptureScreenshot);

void CaptureScreenshot::Describe(Fields& f) {
    f("useScreenCapture", useScreenCapture);
    f("captureSizes", captureSizes);
    f("useMainCam", useMainCam);
    f("fov", fov);
    f("near", near);
    f("far", far);
    f("antiAlias", antiAlias);
    f("useTransparency", useTransparency);
    f("enableAutoScreenshoter", enableAutoScreenshoter);
    f("autoScreenshotTime", autoScreenshotTime);
}

// A player must not be able to freeze the game by accident.
void CaptureScreenshot::Start() {
    SetEnabled(BuildParameters::DebugBuild());
}

void CaptureScreenshot::Update() {
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        if (keystroke.Pressed == Key::RightShiftP) {
            TogglePause();
        } else if (keystroke.Pressed == Key::RightShiftPlus && pauseTime) {
            Log::Info("CaptureScreenshot advance one frame");
            StartRoutine(AdvanceOneFrame());
        } else if (keystroke.Pressed == Key::RightShiftC) {
            Log::Info("CaptureScreenshot Capture() useScreenCapture={}", useScreenCapture ? "True" : "False");
            Capture();
        }
    }
    if (!enableAutoScreenshoter) return;
    autoScreenshotTimer += Time::DeltaTime();
    if (autoScreenshotTimer <= autoScreenshotTime) return;
    // The overshoot is dropped: with an interval of 5 seconds, a timer that reached 5.02 starts
    // again from 0, not from 0.02.
    autoScreenshotTimer = 0;
    Capture();
}

void CaptureScreenshot::TogglePause() {
    pauseTime = !pauseTime;
    Time::SetScale(pauseTime ? 0 : 1);
    Log::Info("CaptureScreenshot set Time.timeScale to {}", Time::Scale());
}

Routine CaptureScreenshot::AdvanceOneFrame() {
    Time::SetScale(1);
    // The key is read in the middle of a frame, so the first wait only closes that one; the second
    // lets a whole frame pass at normal speed.
    co_await WaitForEndOfFrame();
    co_await WaitForEndOfFrame();
    // If the game was thawed during the waits, pauseTime is false and the scale has to stay at 1.
    if (pauseTime) Time::SetScale(0);
}

void CaptureScreenshot::Capture() {
    StartRoutine(useScreenCapture ? CaptureScreen() : CaptureEachSize());
}

Routine CaptureScreenshot::CaptureScreen() {
    co_await WaitForEndOfFrame();
    Store(Graphics::ReadScreen(), Time::FrameCount());
}

Routine CaptureScreenshot::CaptureEachSize() {
    // The loop holds its place in captureSizes across frames, so the list must not change until
    // the routine ends.
    for (const Vec2i& size : captureSizes) {
        CaptureCamera(size);
        co_await NextFrame();
    }
}

void CaptureScreenshot::CaptureCamera(Vec2i size) const {
    const auto main = Camera::Main();
    const bool copiesMain = main && useMainCam;
    const SceneObject& place = copiesMain ? main->Object() : Object();

    SceneObject& rig = SceneObject::Create("CaptureCamera");
    rig.SetPosition(place.Position());
    rig.SetRotation(place.Rotation());
    // Disabled from the start, so that it draws only through the explicit Render call below and
    // not along with the scene's cameras.
    Camera& camera = rig.AddComponent<Camera>([](Camera& added) { added.SetEnabled(false); });
    camera.SetFieldOfView(copiesMain ? main->FieldOfView() : fov);
    camera.SetClipPlanes(copiesMain ? main->NearPlane() : near, copiesMain ? main->FarPlane() : far);
    // With useTransparency off, `main` is read, so it must exist; without either, the new camera
    // keeps its own clear settings. A main camera lends its background even when useMainCam is
    // off.
    if (useTransparency || main) {
        camera.SetClearMode(useTransparency ? CameraClear::Color : main->ClearMode());
        camera.SetBackgroundColor(useTransparency ? Color::Clear : main->BackgroundColor());
    }

    RenderTexture target(size.x, size.y, {.IsAntiAliased = antiAlias});
    camera.Render(target);
    Store(target.ReadBack(), Time::RealTime());
    rig.Destroy();
}

}  // namespace wf
