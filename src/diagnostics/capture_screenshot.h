#pragma once

#include "engine/scene/component.h"

namespace wf {

/// Takes pictures into the data folder, in debug builds. With the right Shift key held, P freezes and thaws the game,
/// Plus steps it while frozen, and C takes a picture.
class CaptureScreenshot : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Start() override;
    void Update() override;
    void TogglePause();
    void Capture();
    Routine AdvanceOneFrame();
    Routine CaptureScreen();
    Routine CaptureEachSize();
    void CaptureCamera(Vec2i size) const;

    /// The screen as shown; otherwise a camera's view in each of `captureSizes`.
    bool useScreenCapture = true;
    std::vector<Vec2i> captureSizes;
    /// Otherwise the camera has this object's pose and the lens below.
    bool useMainCam = true;
    float fov = 100;
    float near = 0.3f;
    float far = 1000;
    bool antiAlias = true;
    bool useTransparency = true;
    bool enableAutoScreenshoter = false;
    float autoScreenshotTime = 0;

    bool pauseTime = false;
    float autoScreenshotTimer = 0;
};

}  // namespace wf
