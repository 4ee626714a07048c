/*
 * Keeps the focus flag and passes its changes on to audio, input and the components of the scene
 * graph.
 */
#include "engine/host/application.h"

#include "engine/audio/audio.h"
#include "engine/core/global.h"
#include "engine/net/http.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_graph.h"

namespace wf::Application {
namespace {

struct ApplicationState {
    bool HasFocus = true;
};

void Tell(void (Component::*notice)(bool), bool value) {
    SceneGraph::Get().Broadcast([=](Component& component) { (component.*notice)(value); });
}

}  // namespace

bool HasFocus() {
    return Global<ApplicationState>().HasFocus;
}

void SetFocus(bool focus) {
    // The new value is stored before anyone is told, so a component that asks HasFocus from its
    // notice already sees it.
    if (focus == std::exchange(Global<ApplicationState>().HasFocus, focus)) return;
    Audio::SetPaused(!focus);
    if (focus) {
        Tell(&Component::OnApplicationPause, false);
        Tell(&Component::OnApplicationFocus, true);
    } else {
        Input::PostCancelTouches();
        Tell(&Component::OnApplicationFocus, false);
        Tell(&Component::OnApplicationPause, true);
    }
}

void Quit() {
    SetFocus(false);
    SceneGraph::Get().Quit();
    // Comes last, so that requests made by components during the quit are included.
    Http::Drain();
}

}  // namespace wf::Application
