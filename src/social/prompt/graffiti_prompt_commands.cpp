/*
 * Commands that open the graffiti prompt and its shared wall panels on the canvas, or pass a
 * change on to a prompt already open. The panel commands share a base that looks up the wall's
 * session id and opens a view on the overlay layer. Where a view can't be had, they do nothing
 * more. The warning command alone runs over time: it ends by releasing or aborting, depending on
 * which callback its panel calls.
 */
#include "social/prompt/graffiti_prompt_commands.h"

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/wall.h"
#include "social/prompt/graffiti_prompt_session_views.h"
#include "social/prompt/graffiti_prompt_ui.h"

namespace wf {

// Both tests must hold for a device not to be a phone: a large diagonal and a squat shape. At 1536
// x 2048 and 264 dpi the diagonal is about 9.7 inches and 2048 is under 3072, so it is no phone.
// At 1080 x 2400 and 390 dpi it is about 6.7 inches, but 2400 is not under 2160, so it is one.
bool DeviceHelper::IsPhone() {
    const float width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
    const float diagonal = std::sqrt(width * width + height * height) / Screen::Dpi();
    const float longSide = std::max(width, height), shortSide = std::min(width, height);
    return !(diagonal > 6.5f && longSide < 2 * shortSide);
}

void InstantiateGraffitiPromptUICommand::Execute() {
    ICanvasUI& canvas = *canvasUIRef->Get();
    const auto view = InstantiateViewToCanvasLayer(*context, canvas, "Views/UI/GraffitiPromptUI", CanvasLayer::UI);
    const auto prompt = view ? view->GetComponent<GraffitiPromptUIView>() : nullptr;
    if (!prompt) return;
    prompt->SetWall(tappedPointStatus->Wall);
    const Vec2 screen = tappedPointStatus->ScreenPosition;
    // The last argument tells whether the tap fell in the right half: on a screen 1080 wide, 700
    // does and 540 does not.
    prompt->SetPosition(canvas.ScreenToCanvas(screen), canvas.GetRectTransform().LocalRect(),
                        screen.x > Screen::Width() / 2.0f);
}

void SetGraffitiPromptProcessingVisibleCommand::Execute(bool visible) {
    if (const auto prompt = graffitiPromptUIRef->Live()) prompt->SetProcessingVisible(visible);
}

void AbortIfGraffitiPromptProcessingVisibleCommand::Execute() {
    const auto prompt = graffitiPromptUIRef->Live();
    // With no prompt open there is nothing to wait for, and the sequence goes on.
    if (prompt && prompt->ProccesingVisible()) Abort();
}

void ShowGraffitiPromptNewOptionsCommand::Execute() {
    if (const auto prompt = graffitiPromptUIRef->Live()) prompt->ShowNewOptions();
}

// An empty string stands for a missing game state or wall as well, so callers need only one test.
std::string SessionPanelCommand::SessionOf(const Handle<IWall>& target) const {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    return gameState && target ? gameState->SharedWallModel.GetSessionId(target->Id()) : "";
}

// Null when the view can't be created or lacks the component, so each caller checks before use.
template <class T>
Ptr<T> SessionPanelCommand::Open(const std::string& resource) {
    // Over the level strip, which a gain of the visit just ended may have brought down.
    const Ptr<View> view = InstantiateViewToCanvasLayer(*context, *canvasUIRef->Get(), resource, CanvasLayer::Overlay);
    return view ? view->GetComponent<T>() : nullptr;
}

void ShowGraffitPromptWarningWallUICommand::ExecuteOverTime() {
    const std::string session = SessionOf(*wall);
    // A wall without a session needs no warning; releasing lets the sequence continue.
    if (session.empty()) return Release();
    const auto warning = Open<GraffitiPromptSharedWallWarningUIView>("Views/UI/GraffitiPromptSharedWallWarningUIView");
    if (!warning) return Release();
    // The callbacks run later, when the panel may already be gone. The handle can be tested then,
    // which a plain pointer would not allow.
    const Handle<GraffitiPromptSharedWallWarningUIView> panel(warning);
    warning->SetUp(session,
                   {this,
                    [this, panel] {
                        if (panel) panel->PopoutAndDestroy();
                        Release();
                    }},
                   {this, [this, panel] {
                        // Closes the panel as the other callback does, but stops the sequence
                        // instead of letting it go on.
                        if (panel) panel->PopoutAndDestroy();
                        Abort();
                    }});
}

void InstantiateGraffitiPromptNewSharedWallUICommand::Execute() {
    if (const auto panel = Open<GraffitiPromptSharedWallNewUIView>("Views/UI/GraffitiPromptSharedWallNewUIView"))
        panel->SetWall(*wall, SessionOf(*wall));
}

void InstantiateGraffitiPromptJoinSharedWallUICommand::Execute() {
    if (const auto panel = Open<GraffitiPromptSharedWallJoinUIView>("Views/UI/GraffitiPromptSharedWallJoinUIView"))
        panel->SetWall(*wall);
}

void InstantiateGraffitiPromptNewlyCreatedSharedWallUICommand::Execute() {
    if (const auto panel =
            Open<GraffitiPromptSharedWallNewlyCreatedUIView>("Views/UI/GraffitiPromptSharedWallNewlyCreatedUIView"))
        panel->SetWall(*wall, SessionOf(*wall));
}

// The session id itself serves as the code the panel receives.
void InstantiateGraffitiPromptShareSharedWallUICommand::Execute() {
    if (const auto panel = Open<GraffitiPromptSharedWallShareUIView>("Views/UI/GraffitiPromptSharedWallShareUIView"))
        panel->SetCode(SessionOf(*wall), DeviceHelper::IsPhone());
}

}  // namespace wf
