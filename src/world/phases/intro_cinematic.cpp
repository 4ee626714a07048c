#include "world/phases/intro_cinematic.h"
#include "framework/helpers/condition.h"
#include "framework/helpers/object_id.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_transition.h"
#include "world/hud/pause_button.h"

// The short film at the start of a new game. Only content names these.
namespace wf {
namespace {

/// Lies on the intro's area. It wakes the sequence once a dialog is over, and moves the player on when that ends.
class IntroCinematicComponent : public View {
public:
    void Describe(Fields& f) override {
        f("sequence", sequence);
        f("visitedCondition", visitedCondition);
        f("dialogCondition", dialogCondition);
    }

    void OnEndCinematic() {
        isFinished = true;
        showPauseButtonEvent->Dispatch();
        moveToAreaRequest->Dispatch({thisView->RightTransition()});
    }

private:
    void Awake() override { thisView = GetComponent<IArea>(); }

    void Update() override {
        // Whoever resumes the game further along the street has seen it.
        if (isFinished || blockStatus->CurrentArea.Get() != thisView.Get()) return;
        if (visitedCondition->Check() || !dialogCondition->Check()) return;
        sequence->SetActive(true);
        hidePauseButtonEvent->Dispatch();
    }

    Inject<HidePauseButtonEvent> hidePauseButtonEvent{this, "hidePauseButtonEvent"};
    Inject<ShowPauseButtonEvent> showPauseButtonEvent{this, "showPauseButtonEvent"};
    Inject<MoveToAreaRequestEvent> moveToAreaRequest{this, "moveToAreaRequest"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    /// Inactive at first; its clip plays by itself.
    Handle<SceneObject> sequence;
    /// While it holds, the intro is not shown.
    Handle<Condition> visitedCondition;
    Handle<Condition> dialogCondition;

    Handle<IArea> thisView;
    bool isFinished = false;
};

/// The sequence's clip calls "OnEndOfCinematic" on it.
class EndOfCinematic : public Component {
public:
    bool InvokeOperation(std::string_view operation) override {
        if (operation != "OnEndOfCinematic") return false;
        const auto area = ObjectId::Find(std::string(kIntroAreaId));
        if (const auto intro = area ? area->GetComponent<IntroCinematicComponent>() : nullptr) intro->OnEndCinematic();
        return true;
    }
};

}  // namespace

WF_COMPONENT(IntroCinematicComponent);
WF_COMPONENT(EndOfCinematic);

}  // namespace wf
