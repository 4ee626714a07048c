/*
 * Runs the bubble over a tapped wall: it reports presses as signals, shows the session strip for a
 * shared wall, and keeps the bubble and its options on the canvas. Presses count only while
 * isPoppedIn is set, from the end of the pop-in until the pop-out begins. Initialize hides the
 * strip and the options, so SetWall has to follow it to bring the strip back. The parts for shared
 * walls may be missing from the layout and are tested; the panel, the paint button and the
 * processing visual must be there.
 */
#include "social/prompt/graffiti_prompt_ui.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/wall.h"
#include "social/prompt/graffiti_prompt_signals.h"

namespace wf {

WF_COMPONENT(GraffitiPromptUIView);

void GraffitiPromptUIView::Describe(Fields& f) {
    f("panel", panel);
    f("button", button);
    f("newSessionButton", newSessionButton);
    f("shareButton", shareButton);
    f("newButton", newButton);
    f("joinButton", joinButton);
    f("sharedWallOptions", sharedWallOptions);
    f("sharedWallNewOptions", sharedWallNewOptions);
    f("roomcodeTextfield", roomcodeTextfield);
    f("amountUsersTextfield", amountUsersTextfield);
    f("sharedWallVisuals", sharedWallVisuals);
    f("leftPosition", leftPosition);
    f("rightPosition", rightPosition);
    f("processingVisual", processingVisual);
}

void GraffitiPromptUIView::Initialize() {
    graffitiPromptUIRef->Set(this);
    // Starts from a closed state, without animation. SetWall shows the strip again if the wall is
    // shared.
    HideOptionsAtOnce();
    Listen(panel->PoppedInSignal, this, &GraffitiPromptUIView::OnPoppedIn);
    Listen(button->ClickSignal, this, [this] {
        if (isPoppedIn) requestConfirmEvent->Dispatch();
    });
    if (newSessionButton)
        Listen(newSessionButton->ClickSignal, this, [this] {
            if (isPoppedIn) requestNewSessionEvent->Dispatch();
        });
    if (shareButton)
        Listen(shareButton->ClickSignal, this, [this] {
            // The listeners read the wall at the click, so they can be attached before SetWall has
            // supplied it.
            if (isPoppedIn) shareEvent->Dispatch(wall);
        });
    if (newButton)
        Listen(newButton->ClickSignal, this, [this] {
            if (!isPoppedIn) return;
            requestCreateNewEvent->Dispatch(wall);
            // The strip and the options both go, to make way for the warning or the panel that the
            // request opens. Only SetWall brings the strip back.
            HideOptionsAtOnce();
        });
    if (joinButton)
        Listen(joinButton->ClickSignal, this, [this] {
            if (!isPoppedIn) return;
            requestJoinEvent->Dispatch(wall);
            HideOptionsAtOnce();
        });
    SetProcessingVisible(false);
}

void GraffitiPromptUIView::HideOptionsAtOnce() {
    if (sharedWallOptions) sharedWallOptions->SetPoppedIn(false, true);
    if (sharedWallNewOptions) sharedWallNewOptions->SetPoppedIn(false, true);
}

void GraffitiPromptUIView::SetWall(const Handle<IWall>& tapped) {
    wall = tapped;
    // A wall that is missing or not shared leaves the strip hidden, as Initialize set it.
    if (!wall || !wall->IsShared() || !sharedWallOptions) return;
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    // Without a game state the session counts as empty and the painters as none, so the strip
    // appears without a code or a number.
    const std::string session = gameState ? gameState->SharedWallModel.GetSessionId(wall->Id()) : "";
    sharedWallOptions->SetPoppedIn(true, true);
    for (const Handle<SceneObject>& visual : sharedWallVisuals)
        if (visual) visual->SetActive(!session.empty());
    if (roomcodeTextfield) roomcodeTextfield->SetText(session);
    // A session has at least its maker, so no painters means that the count did not come.
    const int painters = gameState ? gameState->SharedWallModel.GetWallUserCount(wall->Id()) : 0;
    if (amountUsersTextfield) {
        amountUsersTextfield->SetText(std::to_string(painters));
        // The parent is switched, so that what surrounds the number goes with it. A session with 3
        // painters shows the 3; one with 0 shows nothing rather than a wrong count.
        if (const Ptr<SceneObject> users = amountUsersTextfield->Object().Parent())
            users->SetActive(!session.empty() && painters > 0);
    }
}

void GraffitiPromptUIView::SetPosition(Vec2 canvasPosition, const Rect& canvas, bool isRightSide) {
    RectTransform& rect = *GetComponent<RectTransform>();
    const Rect bubble = rect.LocalRect();
    // The bubble's rect is measured from its pivot, so the limits are shifted by its edges. On a
    // canvas from -500 to 500, a bubble reaching from -100 to 100 stays between -400 and 400, and
    // a tap at 480 puts it at 400. The bubble has to fit the canvas for these limits to be in
    // order.
    rect.SetAnchoredPosition(glm::clamp(canvasPosition, canvas.Min() - bubble.Min(), canvas.Max() - bubble.Max()));
    const Handle<SceneObject>& anchor = isRightSide ? leftPosition : rightPosition;
    if (!sharedWallNewOptions || !anchor) return;
    const Ptr<RectTransform> options = sharedWallNewOptions->GetComponent<RectTransform>();
    const Ptr<RectTransform> place = anchor->GetComponent<RectTransform>();
    if (!options || !place) return;
    // Beside the strip. Where that side lacks the room, the strip moves over towards the other side, as far as it stays
    // on the canvas, and only what is still short brings the options over its edge.
    constexpr float kEdge = 24;
    const Ptr<RectTransform> strip = sharedWallOptions ? sharedWallOptions->GetComponent<RectTransform>() : nullptr;
    if (strip) {
        // The first place is remembered and restored before each measurement. Otherwise a second
        // call would start from a strip already moved, and the shifts would add up.
        if (!stripHome) stripHome = strip->AnchoredPosition();
        strip->SetAnchoredPosition(*stripHome);
    }
    // The options are reckoned from the strip's place, so moving the strip carries them along.
    const float origin = rect.AnchoredPosition().x + (strip ? strip->AnchoredPosition().x : 0);
    const float toCentre = options->Size().x * (0.5f - options->Pivot().x);
    const float reach = options->Size().x / 2 + kEdge;
    Vec2 at = place->AnchoredPosition();
    const float centre = origin + at.x + toCentre;
    // The signed distance the options' centre must move to keep the edge free. The inner max keeps
    // the upper limit from falling below the lower one on a narrow canvas, which std::clamp does
    // not allow; the left edge then wins.
    float shortfall =
        std::clamp(centre, canvas.Min().x + reach, std::max(canvas.Max().x - reach, canvas.Min().x + reach)) - centre;
    if (strip && shortfall != 0) {
        const float half = strip->Size().x * (0.5f - strip->Pivot().x);
        const float stripReach = strip->Size().x / 2 + kEdge;
        const float stripCentre = origin + half;
        // How far the strip itself can go in that direction, never backwards. Take a canvas from
        // -200 to 200, a strip 300 wide centred at 0, and options 200 wide centred at 250. The
        // options must reach 76, so the shortfall is -174. The strip can move only -26, and the
        // remaining -148 shifts the options over it: 250 - 26 - 148 = 76.
        const float room = shortfall > 0 ? std::max(canvas.Max().x - stripReach - stripCentre, 0.f)
                                         : std::min(canvas.Min().x + stripReach - stripCentre, 0.f);
        const float slide = shortfall > 0 ? std::min(shortfall, room) : std::max(shortfall, room);
        strip->SetAnchoredPosition(*stripHome + Vec2(slide, 0));
        shortfall -= slide;
    }
    at.x += shortfall;
    options->SetAnchoredPosition(at);
}

void GraffitiPromptUIView::ShowNewOptions() {
    // Ignored before the pop-in has ended and once the pop-out has begun.
    if (isPoppedIn && sharedWallNewOptions) sharedWallNewOptions->PopIn();
}

void GraffitiPromptUIView::PopoutAndDestroy() {
    // Cleared first, so that presses during the way out raise no signal.
    isPoppedIn = false;
    panel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

void GraffitiPromptUIView::OnPoppedIn() {
    // Set before the dispatch, so that whoever answers the signal already finds the prompt usable.
    isPoppedIn = true;
    poppedInEvent->Dispatch();
}

}  // namespace wf
