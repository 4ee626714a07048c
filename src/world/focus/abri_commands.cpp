/*
 * Commands that bring the tapped shelter to the camera and its picture to the focus view; each
 * does nothing if either side is gone.
 */
#include "world/focus/abri_commands.h"

#include "world/camera/camera_view.h"

namespace wf {

void LookAtAbriCommand::Execute() {
    const Ptr<IAbri> abri = tappedAbriStatus->TappedAbri.Get();
    const Ptr<ICamera> camera = cameraRef->Live();
    if (!abri || !camera) return;
    // The camera stands at one point and looks at another.
    if (const Ptr<SceneObject> target = abri->LookAtTransform())
        camera->LookAt(abri->CameraLocation(), *target, kObjectHeight);
}

void SetAbriImageInUICommand::Execute() {
    const Ptr<IAbri> abri = tappedAbriStatus->TappedAbri.Get();
    const Ptr<IAbriFocusUI> ui = abriFocusUIRef->Live();
    if (abri && ui) ui->DisplayImage(abri->GetImage());
}

}  // namespace wf
