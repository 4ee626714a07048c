#include "diagnostics/debug_input_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/debug_panel.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "online/user/user_service.h"
#include "online/user/user_signals.h"
#include "social/notifications/notification_service.h"

namespace wf {

WF_COMPONENT(DebugInputView);

void DebugInputView::Describe(Fields& f) {
    f("distanceToOpen", distanceToOpen);
}

void DebugInputView::Update() {
    const auto touches = Input::Touches();
    const auto down = std::ranges::count_if(touches, &Touch::IsDown);
    if (down != 3 || DebugPanel::IsVisible() || !BuildParameters::DebugBuild()) {
        distanceDown = 0;
        return;
    }
    distanceDown += std::ranges::find_if(touches, &Touch::IsDown)->Delta.y;
    if (distanceDown >= distanceToOpen) return;
    distanceDown = 0;
    DebugPanel::Show(true);
}

void DebugInputView::GoToPhase(const std::string& phase) {
    goToPhaseDebugInputEvent->Dispatch(phase);
}

void DebugInputView::GoToBlock(const std::string& block) {
    goToBlockDebugInputEvent->Dispatch(block);
}

void DebugInputView::GoToBlockInPhase(const std::string& block, const std::string& phase) {
    goToBlockAndPhaseDebugInputEvent->Dispatch({block, phase});
}

void DebugInputView::GiveXP(int amount) {
    increaseXPEvent->Dispatch(amount, XPModel::Reason::none);
}

void DebugInputView::FindNextPage() {
    findNextPageDebugInputEvent->Dispatch();
}

void DebugInputView::LoseAllPages() {
    loseAllPagesDebugInputEvent->Dispatch();
}

void DebugInputView::Logout() {
    logoutEvent->Dispatch();
}

Ptr<GameStateModel> DebugInputView::GameState() const {
    return gameStateRef->Get();
}

Ptr<LoginModel> DebugInputView::Login() const {
    return loginModelRef->Get();
}

}  // namespace wf
