/*
 * Runs the engine's systems in one fixed order per frame: time and outside news, input, scene
 * logic, layout and sound, drawing, and finally destruction. Each stage works on what the earlier
 * ones left, so moving a call changes which frame its effects show up in.
 */
#include "engine/host/frame.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/routine.h"
#include "engine/input/gestures.h"
#include "engine/net/reachability.h"
#include "engine/platform/input.h"
#include "engine/platform/notifications.h"
#include "engine/render/frame_drawing.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_panel.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace wf {

void StepFrame(double realSeconds, Drawing drawing) {
    Time::Advance(realSeconds);
    Http::Update();
    Global<Reachability>().Update();
    Global<PhoneServices>().Notifications->Update();
    Input::BeginFrame();
    Guarded(DebugPanel::Update);
    Gestures::Recognize();
    Global<EventSystem>().Update();
    Scenes::RunNextOperation();
    SceneGraph::Get().RunStart();
    SceneGraph::Get().RunUpdate();
    Tween::AdvanceAll();
    Routines::ResumeFrameWaits();
    // Late updates see the positions that tweens and resumed routines have set in this frame.
    SceneGraph::Get().RunLateUpdate();
    Guarded(Layout::Update);
    Audio::Update();
    Graphics::UpdateVisibility();
    Graphics::DrawTargetCameras();
    if (drawing == Drawing::Drawn) {
        // Looked up once, so that cameras and canvases go by the same answer.
        const Graphic* cover = Canvas::ScreenCover();
        Graphics::DrawScreenCameras(cover != nullptr);
        Guarded([cover] { Canvas::DrawScreenCanvases(cover); });
        Guarded(DebugPanel::Draw);
    }
    Routines::ResumeEndOfFrameWaits();
    // Objects are destroyed after drawing and the last routines, when this frame has no more use
    // for them.
    SceneGraph::Get().RunDestruction();
}

void ShutDownEngine() {
    // Scenes go while the globals still exist. Memory is given back last, to include what the
    // steps before have freed.
    SceneGraph::Get().Clear();
    Routines::StopEverything();
    ResetGlobals();
    Memory::GiveBackFreed();
}

}  // namespace wf
