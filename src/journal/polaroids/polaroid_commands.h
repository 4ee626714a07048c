#pragma once

#include "framework/core/command.h"
#include "framework/helpers/label.h"
#include "journal/polaroids/polaroid_camera.h"
#include "world/areas/current_area_commands.h"

namespace wf {

class IPage;

/// The first camera of the tapped page takes its picture; a page without one has none.
class TakePagePolaroidPictureCommand : public Command {
    Inject<Refs<IPolaroidCamera>> polaroidCameraRefs{this, "polaroidCameraRefs"};
    InjectParameter<Handle<IPage>> page{this, "page"};

    void Execute() override;
};

/// Every camera of the current area takes its picture, so that the polaroids follow the paint.
class TakePolaroidPicturesCommand : public Command {
    Inject<Refs<IPolaroidCamera>> polaroidCameraRefs{this, "polaroidCameraRefs", Label::OfCurrentArea};

    void Execute() override;
};

using UpdatePolaroidCamerasOfCurrentAreaRefsCommand = UpdateRefsOfCurrentAreaCommand<IPolaroidCamera>;

}  // namespace wf
