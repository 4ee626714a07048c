#include "framework/ui/general_button_commands.h"
#include "phone/frames/photo_frame.h"
#include "phone/frames/photo_frame_commands.h"
#include "phone/frames/photo_frame_context.h"
#include "progression/xp/xp_bar_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "world/focus/abri.h"
#include "world/focus/abri_commands.h"
#include "world/focus/abri_context.h"

// Looking closely at a billboard shelter or at a photo frame of the hall, and back to exploring.
// clang-format off
namespace wf {

void RouteFrames(Context& root) {
    root.OnChild<IdleContext, AbriTappedEvent>()
        .Do<AbortIfXPTweenIsInProgress>()
        .Do<SetTappedAbriStatusCommand>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<AbriContext>();

    root.OnChild<AbriContext, ExitAbriFocusEvent>()
        .GotoState<IdleContext>();

    root.OnChild<IdleContext, PhotoFrameTappedEvent>()
        .Do<SetTappedPhotoFrameStatusCommand>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<PhotoFrameContext>();

    root.OnChild<PhotoFrameContext, ClosePhotoFrameInfoTappedEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
