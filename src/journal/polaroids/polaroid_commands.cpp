/*
 * Turns each request into TakePicture calls on registered cameras: one matched by the page's key,
 * or the whole holder; a missing page or camera ends quietly.
 */
#include "journal/polaroids/polaroid_commands.h"

#include "journal/pages/page.h"

namespace wf {

void TakePagePolaroidPictureCommand::Execute() {
    if (!*page) return;
    const std::string& key = (*page)->PageKey();
    if (Ptr<IPolaroidCamera> camera =
            polaroidCameraRefs->Find([&](const IPolaroidCamera& c) { return c.PageKey() == key; }))
        camera->TakePicture();
}

void TakePolaroidPicturesCommand::Execute() {
    for (IPolaroidCamera& camera : *polaroidCameraRefs) camera.TakePicture();
}

}  // namespace wf
